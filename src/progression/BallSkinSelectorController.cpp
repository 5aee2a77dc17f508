/*
 * Keeps a zero-based index and sends the floor camera to it after each change. The camera
 * reference is checked before use, so the index still moves when there is no camera.
 */
#include "progression/BallSkinSelectorController.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"

namespace Quorvel {

void BallSkinSelectorController::WakeUp() {
    if (BallSkinCameraController* cam = BallCam.Get()) cam->Owner().SetActive(true);
    if (Engine::GameObject* floor = Floor.Get()) floor->SetActive(true);
}

void BallSkinSelectorController::Setup(int index) {
    SelectedIndex = index;
    if (BallSkinCameraController* cam = BallCam.Get()) cam->MoveTo(index, true);
}

void BallSkinSelectorController::OnClickLeft() {
    // With a length of 18, left from 0 lands on 17.
    SelectedIndex = SelectedIndex <= 0 ? TotalIndexLength - 1 : SelectedIndex - 1;
    if (BallSkinCameraController* cam = BallCam.Get()) cam->MoveTo(SelectedIndex, false);
}

void BallSkinSelectorController::OnClickRight() {
    SelectedIndex = SelectedIndex >= TotalIndexLength - 1 ? 0 : SelectedIndex + 1;
    if (BallSkinCameraController* cam = BallCam.Get()) cam->MoveTo(SelectedIndex, false);
}

std::string BallSkinSelectorController::IndexText() const {
    return IndexText(SelectedIndex, TotalIndexLength);
}

std::string BallSkinSelectorController::IndexText(int selectedIndex, int total) {
    // The index is zero-based, so 1 is added for display: index 8 of 18 reads "( 09 / 18 )".
    return fmt::format("( {:02} / {:02} )", selectedIndex + 1, total);
}

}  // namespace Quorvel
