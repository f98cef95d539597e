#pragma once
// The UI's place in the frame loop (internal to engine/ui): the registry of enabled canvases, pointer
// events in the event phase (right after input is read, before Start and Update), and drawing after
// the world cameras through the render hook. The first canvas enabled after Engine::Init installs it;
// Engine::Shutdown takes it out. Main thread only.
#include <cstdint>
#include <vector>

#include "core/Engine.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"

namespace engine {

class Canvas;
class Painter;

class UiModule final : public Subsystem {
public:
    // Installs the module into the running engine if needed.
    static UiModule& Get();
    // Null while not installed.
    static UiModule* installed();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    uint64_t NextSerial() { return ++serial_; }
    // Enabled root canvases, bottom-most first.
    const std::vector<Canvas*>& SortedRootCanvases();
    // The graphics a root canvas draws, in drawing order (later ones on top).
    static void CollectGraphics(Canvas& root, std::vector<Graphic*>& out);
    void LayoutCanvases();
    EventSystem& eventSystem() { return events_; }

    void PollEvents() override;
    void Shutdown() override;

private:
    UiModule() : Subsystem(FrameStep::UiEvents) {}
    void Install();
    void Draw(Painter& painter);

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> sorted_;
    std::vector<Canvas*> laidOut_;
    std::vector<Graphic*> graphics_;
    std::vector<PointerSample> samples_;
    UiMesh mesh_;
    EventSystem events_;
    uint64_t serial_ = 0;
    int drawHook_ = -1;
    bool installed_ = false;
};

}  // namespace engine
