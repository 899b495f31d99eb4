/*
 * Puts together the interface parts that the templates place on their canvases. Node and Fill make
 * the bare rectangles, one of fixed size and one stretched over its parent; pictures, labels, bars
 * and buttons are a Node with components added, and the larger ones nest the smaller. Most calls
 * return the component a caller will want to set, and its object is reached through that.
 * Landscape is a separate step, applied to a part that already has its upright placement.
 */
#include "content/ui/UiKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CanvasFit.h"
#include "game/ui/LandscapeLayout.h"
#include "game/ui/ProgressBar.h"

#include <utility>

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::World;

GameObject* UiKit::Canvas(World& world, const std::string& name, int sort_order) {
    GameObject* o = world.CreateObject(name);
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->reference_resolution = Vec2(kWidth, kHeight);
    // Portrait phones differ most in height; following the width keeps the
    // side-by-side rows on screen on every one of them. A window wider than
    // the layout's shape (landscape, a desktop's fullscreen) follows its
    // height instead, so nothing runs off the top or bottom.
    canvas->match = 0.0f;
    canvas->sort_order = sort_order;
    // Needed on top of match 0, which by itself would scale the 1080-unit width to a 1920 x 1080
    // window by about 1.78, so that the 1920 units of height took some 3413 pixels.
    o->AddComponent<game::CanvasFit>();
    return o;
}

GameObject* UiKit::Node(World& world, GameObject* parent, const std::string& name, Vec2 anchor,
                        Vec2 size, Vec2 position) {
    GameObject* o = world.CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->SetFixed(anchor, size, position);
    return o;
}

// Leaves the upright rectangle as it is and stores the other placement in a component of its own.
// Each call adds another one, so call it once for a part.
void UiKit::Landscape(GameObject* part, Vec2 anchor, Vec2 size, Vec2 position) {
    part->AddComponent<game::LandscapeLayout>()->SetFixed(anchor, size, position);
}

// Having no size of its own, the part follows its parent: a page filling a box needs no landscape
// placement when the box has one.
GameObject* UiKit::Fill(World& world, GameObject* parent, const std::string& name) {
    GameObject* o = world.CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->SetStretch();
    return o;
}

engine::Image* UiKit::Picture(World& world, GameObject* parent, const std::string& name,
                              const std::string& sprite, Vec2 anchor, Vec2 size, Vec2 position,
                              Vec4 colour) {
    GameObject* o = Node(world, parent, name, anchor, size, position);
    return o->AddComponent<engine::Image>(sprite, colour);
}

engine::Image* UiKit::Sticker(World& world, GameObject* parent, const std::string& name,
                              const std::string& sprite, Vec2 anchor, Vec2 size, Vec2 position,
                              Vec4 colour) {
    engine::Image* image = Picture(world, parent, name, sprite, anchor, size, position, colour);
    // Lets presses through to what lies beneath, so a mark laid over a button or tile does not
    // swallow them.
    image->raycast_target = false;
    return image;
}

game::ProgressBar* UiKit::Bar(World& world, GameObject* parent, const std::string& name,
                              Vec2 anchor, Vec2 size, Vec2 position, Vec4 back, Vec4 fill,
                              int font_size) {
    GameObject* o = Node(world, parent, name, anchor, size, position);
    o->AddComponent<engine::Image>("", back)->raycast_target = false;
    auto* bar = o->AddComponent<game::ProgressBar>();
    // The fill is 8 units smaller each way and centred, which leaves a rim of 4 on every side: a
    // 400 x 40 bar gets a 392 x 32 fill. A bar must therefore be larger than 8 in both directions.
    bar->fill = Sticker(world, o, "Fill", "", kCentre, size - Vec2(8.0f), Vec2(0.0f), fill);
    bar->fill->fill_method = engine::Image::FillMethod::Horizontal;
    bar->amount = Label(world, o, "Amount", "", font_size, kCentre, size);
    return bar;
}

engine::Text* UiKit::Label(World& world, GameObject* parent, const std::string& name,
                           const std::string& text, int font_size, Vec2 anchor, Vec2 size,
                           Vec2 position, Vec4 colour) {
    GameObject* o = Node(world, parent, name, anchor, size, position);
    auto* t = o->AddComponent<engine::Text>(text, font_size);
    t->colour = colour;
    return t;
}

engine::Button* UiKit::ButtonWith(World& world, GameObject* parent, const std::string& name,
                                  const std::string& sprite, const std::string& caption,
                                  Vec2 anchor, Vec2 size, Vec2 position,
                                  std::function<void()> on_click) {
    GameObject* o = Node(world, parent, name, anchor, size, position);
    o->AddComponent<engine::Image>(sprite);
    auto* b = o->AddComponent<engine::Button>();
    // An empty function is allowed and leaves the button without a handler.
    if (on_click) {
        b->AddClickHandler(std::move(on_click));
    }
    if (!caption.empty()) {
        // A soft shadow under the white caption keeps it legible on the light
        // faces (yellow, green) as well as the dark ones.
        const int font = static_cast<int>(size.y * 0.42f);
        // The offset grows with the font: a button 100 units high gets font 42 and a shadow 1.68
        // to the right and 2.1 down. The shadow is made first, so that the caption lies over it.
        const Vec2 drop = Vec2(0.04f, -0.05f) * static_cast<float>(font);
        Label(world, o, "CaptionShadow", caption, font, Vec2(0.5f), size, drop,
              Vec4(0.0f, 0.0f, 0.0f, 0.6f));
        engine::Text* t = Label(world, o, "Caption", caption, font, Vec2(0.5f), size);
        t->colour = Vec4(1.0f);
    }
    return b;
}

} // namespace content
