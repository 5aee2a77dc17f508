#pragma once
// A fresh, empty data directory for each test, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Quorvel {

class SaveDataDirectoryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path File(const std::string& name) const { return dir / name; }
    std::string ReadBytes(const std::string& name) const;
    void WriteBytes(const std::string& name, const std::string& bytes) const;

    std::filesystem::path dir;
};

}  // namespace Quorvel
