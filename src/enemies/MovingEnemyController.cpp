/*
 * Converts between saved path data, a linked chain of marker objects and the segment lists that
 * the cells travel. SetData rebuilds the markers and links them through Next; GetData walks the
 * same chain to write them back. StartMotion collects the markers afresh, turns the chain into
 * segments and hands each following cell its own copy. The chain is defined by IsFirst and Next,
 * so the order of the child objects does not matter.
 */
#include "enemies/MovingEnemyController.h"

#include "content/Library.h"
#include "data/SaveJson.h"
#include "enemies/DottedLine.h"
#include "enemies/EnemyControllerData.h"
#include "enemies/EnemySeams.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"

namespace Quorvel {

namespace {
constexpr const char* DefaultMarkerTemplate = "Hyper.DottedLinePointer";

std::string MarkerTemplate() {
    const TemplateLibrary* templates = Library::Templates();
    return templates && !templates->DottedLinePointer.empty() ? templates->DottedLinePointer : DefaultMarkerTemplate;
}
}  // namespace

void MovingEnemyController::SetData(const std::string& json) {
    const auto data = EnemyData::Read<MoveEnemyData>(json, Describe());
    // Unreadable data leaves the existing markers and cell settings untouched.
    if (!data) return;

    // A new path replaces the old one (the editor sets data again after edits).
    CollectMarkers();
    for (const Engine::Ref<DottedLine>& marker : LinePointers) {
        if (DottedLine* m = marker.Get()) m->Owner().Destroy();
    }
    // Emptied before spawning, because the linking below takes the last entry as the predecessor
    // of the new marker.
    LinePointers.clear();

    const std::string markerTemplate = MarkerTemplate();
    const Engine::Color color = EnemyRun().CurrentChapterSkin().EnemyBodyColor;
    for (std::size_t i = 0; i < data->List.size(); ++i) {
        Engine::GameObject* spawned = Engine::Instantiate(markerTemplate, &GetTransform(), {data->List[i], 0.0f});
        DottedLine* marker = spawned ? spawned->GetComponentInChildren<DottedLine>(true) : nullptr;
        if (!marker) {
            Engine::Log::Error("Enemies", "{}: path point template '{}' has no DottedLine", Describe(), markerTemplate);
            if (spawned) spawned->Destroy();
            return;
        }
        marker->IsFirst = i == 0;
        marker->SetColor(color);
        if (!LinePointers.empty()) LinePointers.back()->Next = Engine::Ref<DottedLine>(marker);
        LinePointers.emplace_back(marker);
    }
    // A single marker is not closed, as it would become its own successor and give a segment of no
    // length.
    if (data->loop && LinePointers.size() > 1) LinePointers.back()->Next = LinePointers.front();
    if (data->List.size() < 2) {
        Engine::Log::Warning("Enemies", "{}: a path needs at least two points, found {}; the cells stay in place",
                             Describe(), data->List.size());
    }
    if (!LinePointers.empty()) LinePointers.front()->DrawLine();

    if (data->Follower.size() < Cells.size()) {
        EnemyData::WarnShortList(Describe(), "Follower", data->Follower.size(), Cells.size());
    }
    // Entries pair with cells by position; cells beyond the end of a short list keep their current
    // Index and Speed.
    const std::size_t count = std::min(Cells.size(), data->Follower.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* cell = dynamic_cast<QueueFollowEnemyCell*>(Cells[i].Get())) {
            cell->Index = data->Follower[i].Index;
            cell->Speed = data->Follower[i].Speed;
        }
    }
}

std::string MovingEnemyController::GetData() const {
    MoveEnemyData data;
    const DottedLine* first = FirstMarker();
    // Bounds the walk to one step per marker, so a chain that loops back to a marker other than
    // the first still ends. For A, B, C closed to A, three steps store three points, and the third
    // finds the first marker again and sets loop.
    std::size_t guard = LinePointers.size();
    for (const DottedLine* m = first; m && guard > 0; --guard) {
        data.List.push_back(m->GetTransform().Position().XY());
        const DottedLine* next = m->Next.Get();
        if (next == first) {
            data.loop = true;
            break;
        }
        m = next;
    }
    for (const Engine::Ref<EnemyCell>& cell : Cells) {
        // A cell of another type still gets a default entry, which keeps the list aligned with
        // Cells when SetData reads it by index.
        FollowerData follower;
        if (const auto* c = dynamic_cast<const QueueFollowEnemyCell*>(cell.Get())) {
            follower.Index = c->Index;
            follower.Speed = c->Speed;
        }
        data.Follower.push_back(follower);
    }
    return ToSaveJson(data);
}

void MovingEnemyController::CollectMarkers() {
    LinePointers.clear();
    for (DottedLine* marker : Owner().GetComponentsInChildren<DottedLine>(true)) {
        // Markers that SetData has just destroyed may still be found among the children; they must
        // not rejoin the path.
        if (!marker->Owner().IsDestroying()) LinePointers.emplace_back(marker);
    }
}

DottedLine* MovingEnemyController::FirstMarker() const {
    for (const Engine::Ref<DottedLine>& marker : LinePointers) {
        if (DottedLine* m = marker.Get(); m && m->IsFirst) return m;
    }
    return nullptr;
}

std::vector<QueueFollowEnemyCell::Segment> MovingEnemyController::BuildSegments() {
    CollectMarkers();
    std::vector<QueueFollowEnemyCell::Segment> segments;
    DottedLine* first = FirstMarker();
    if (!first) return segments;
    bool closed = false;
    // At most one link per marker: a chain that loops elsewhere than at the first marker ends there.
    std::size_t links = LinePointers.size();
    for (DottedLine* point = first; point && links > 0; --links) {
        DottedLine* next = point->Next.Get();
        if (!next) break;
        segments.emplace_back(point->GetTransform().Position().XY(), next->GetTransform().Position().XY());
        if (next == first) {
            closed = true;
            break;
        }
        point = next;
    }
    // An open path gets its way back appended in reverse. Points A, B, C give AB, BC, then CB, BA,
    // so a cell ends where it began and can repeat the list without a jump.
    if (!closed) {
        // Taken before the loop, because the vector grows while its forward half is read.
        const std::size_t forward = segments.size();
        for (std::size_t i = forward; i > 0; --i) {
            const auto& [start, end] = segments[i - 1];
            segments.emplace_back(end, start);
        }
    }
    return segments;
}

void MovingEnemyController::StartMotion() {
    const auto segments = BuildSegments();
    for (const Engine::Ref<EnemyCell>& cell : Cells) {
        auto* follower = dynamic_cast<QueueFollowEnemyCell*>(cell.Get());
        if (!follower) continue;
        // Clears the earlier motion first, so a Refresh replaces the old path instead of running
        // beside it. This also stops the cell when the new path is empty.
        follower->StopAndClear();
        if (segments.empty()) continue;  // no path: the cell stays where it was placed
        follower->ListPoints.assign(segments.begin(), segments.end());
        // An inactive cell receives its segments but is not set moving here.
        if (follower->Owner().ActiveInHierarchy()) follower->Move();
    }
}

}  // namespace Quorvel
