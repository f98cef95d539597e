#include "game/scenes/PanelArt.h"

#include "game/scenes/UiBuilder.h"
#include "render/Draw.h"
#include "render/Texture.h"

namespace Game {

using engine::Color;
using engine::Draw;
using engine::Rect;
using engine::Texture2D;

namespace {

const Color kFill = Color::FromRGBA8(255, 250, 246);
const Color kRim = Color::FromRGBA8(236, 160, 178);
const Color kAccent = Color::FromRGBA8(235, 100, 130);

std::shared_ptr<engine::Sprite> Replay() {
    auto t = Texture2D::Create(150, 150);
    Draw::FillCircle(*t, {75, 71}, 71, Color(0, 0, 0, 0.12f));
    Draw::FillCircle(*t, {75, 76}, 70, kAccent);
    Draw::StrokeCircle(*t, {75, 76}, 64, 5, Color(1, 1, 1, 0.7f));
    Draw::Arc(*t, {75, 76}, 34, 60, 350, 12, Color::white());
    const engine::Vector2 head[] = {{96, 118}, {120, 96}, {92, 88}};
    Draw::FillPolygon(*t, head, Color::white());
    return Ui::Sprite(t, "replay");
}

std::shared_ptr<engine::Sprite> Star(bool lit) {
    auto t = Texture2D::Create(96, 96);
    Draw::Star(*t, {48, 46}, 46, 20, 5,
               lit ? Color::FromRGBA8(230, 150, 30) : Color::FromRGBA8(200, 190, 200));
    Draw::Star(*t, {48, 48}, 40, 17, 5,
               lit ? Color::FromRGBA8(255, 214, 70) : Color::FromRGBA8(236, 230, 236));
    return Ui::Sprite(t, lit ? "star lit" : "star unlit");
}

}  // namespace

PanelArt* PanelArt::Get() {
    if (auto* art = engine::Resources::Load<PanelArt>(Path)) return art;
    return engine::Resources::Add(Path, Draw());
}

std::unique_ptr<PanelArt> PanelArt::Draw() {
    auto art = std::make_unique<PanelArt>();
    art->backdrop = Ui::Sprite(Draw::Solid(1, 1, Color::white()), "backdrop");
    art->card = Ui::Sprite(Draw::Panel(600, 900, 40, kFill, kRim, 6), "card");
    art->wideButton = Ui::Sprite(Draw::Panel(320, 104, 52, kAccent, Color(1, 1, 1, 0.7f), 5), "wide button");
    art->replay = Replay();
    auto frame = Texture2D::Create(480, 480);
    Draw::FillRoundedRect(*frame, Rect(0, 0, 480, 480), 24, kRim);
    art->frame = Ui::Sprite(frame, "picture frame");
    art->starOn = Star(true);
    art->starOff = Star(false);
    return art;
}

}  // namespace Game
