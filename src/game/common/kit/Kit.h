#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/common/kit/Motions.h"
#include "game/common/kit/Theme.h"
#include "game/common/kit/Ui.h"

// The parts that every window is made of, for layout files: `using namespace kit;`. See docs/content.md.
// Whatever a behaviour must reach is passed as the field to fill, in the place of the fixed value.
namespace game::kit {

// Arranging.

Element Line(LineLayout::Direction direction);

/// Children on top of each other, each placed by its own anchors.
template <class... Children>
Element Stack(Children&&... children) {
    return Element("Stack").With(std::forward<Children>(children)...);
}

/// As wide as the column that it is in.
template <class... Children>
Element Row(Children&&... children) {
    return Line(LineLayout::Row).With(std::forward<Children>(children)...);
}

template <class... Children>
Element Column(Children&&... children) {
    return Line(LineLayout::Column).With(std::forward<Children>(children)...);
}

Element Grid(int columns, Vec2 cellSize);
/// Empty room in a row or column: a fixed length, or all that is left.
Element Space(float length);
Element Spacer();
/// A clipped view that scrolls `content`, a Row, Column or Grid. Give it a size.
Element Scroll(LineLayout::Direction direction, Slot<ScrollView> view, Element content);
/// Keeps `element`, which needs a size, moving. Reach the motion by binding an Attention.
Element Animated(Motif motif, Vec2 size, Element element);

// Pictures and surfaces.

/// At the size that it was drawn for, unless it is given another.
Element Picture(Art art);
/// A die-cut icon with its shadow.
Element Icon(Art art, float size = Theme::IconSize);
/// Plain colour from edge to edge of its parent.
Element Wash(Color color);
/// The dotted backdrop of a whole screen, from one colour at the top to another.
Element Wallpaper(Color top, Color bottom);
/// Darkens and shuts off all that is behind it.
Element Dimmer();
/// Turning rays in a glow, to put behind a prize.
Element Rays(float size, Color color = Color::White());

// These are columns with a background: fill them by With.

Element Paper();
Element Well();
/// The panel at the foot of a screen.
Element Tray();
Element Card(Theme::Tone tone);
/// A speech bubble with its tail below.
Element Speech();

// Text.

Element Text(Words words, TextStyle style);
/// Ink, wrapped to its column.
Element Body(Words words, float size = Theme::BodyText);
/// The same, smaller and paler.
Element Caption(Words words);
/// White and outlined, for any background.
Element Heading(Words words, float size = Theme::TitleText, Color outline = Theme::Ink);
/// An icon and its number.
Element Amount(Art icon, Words amount, TextStyle style = Theme::OnPaper(Theme::ButtonText));
Element Ribbon(Words title);

// Buttons. Each is named after its words or its purpose, until it is given a Name.

/// Makes any element a button that sinks when pressed. Give it a size.
Element Pressable(Slot<Button> button, Element face);
/// A button around a row of anything.
Element FacedButton(Slot<Button> button, Theme::Tone tone, std::vector<Element> contents);
Element PlainButton(Slot<Button> button, Words words, Theme::Tone tone = Theme::Green);
/// "Buy".
Element PriceButton(Slot<Button> button, Art currency, Words price, Theme::Tone tone = Theme::Green);
/// "Video".
Element VideoButton(Slot<Button> button, Words words);
Element IconButton(Slot<Button> button, Art icon, Theme::Tone tone = Theme::Blue);
/// A round button with a white glyph such as "ui/plus".
Element RoundButton(Slot<Button> button, Art glyph, Theme::Tone tone, float size = Theme::IconButtonSize);
/// "Close".
Element CloseButton(Slot<Button> button);
/// A tile at the side of the HUD. `foot` is its name as a Heading, or a Tag or TimerTag.
Element SideButton(Slot<Button> button, Art icon, Element foot);
Element Switch(Slot<Toggle> toggle);
/// One of a strip of tabs. `highlight` is the node to show while it is the chosen one.
Element Tab(Slot<Button> button, Words words, Slot<SceneNode> highlight);
/// A row for tabs.
Element TabStrip();
Element TextField(Slot<InputField> field, std::string placeholder);
Element SliderBar(Slot<Slider> slider);

// Read-outs.

/// A resource of the HUD. With a button, it has a plus.
Element Counter(Art icon, Words amount);
Element Counter(Art icon, Words amount, Slot<Button> button, Slot<SceneNode> plus = {});
Element ProgressBar(Slot<Slider> slider, Words words = {}, Art fill = "ui/bar-fill");
/// A small dark pill.
Element Tag(Words words, Color color = Theme::Groove);
Element TimerTag(Words time);
/// A dot with a count or a mark, on the top right corner of its parent.
Element Badge(Words words = "!", Theme::Tone tone = Theme::Red);
Element RewardCell(Art icon, Words amount);
/// The prize of a dialog, large and in the light.
Element Showcase(Art icon, Words amount = {});
/// A line of news that lies over the game.
Element Notice(Words words);
/// The tutorial's pointers. The tip is at the element's position.
Element Hand(bool taps = true);
Element Arrow();

// Windows.

/// A behaviour with a layout of its own, `LayOut(T&, Ui)`, as part of a larger one.
template <class T>
Element Part(Slot<T> slot = {}) {
    return Element(TypeName(typeid(T))).Do([slot](SceneNode& node) { slot.Fill(Dress<T>(node)); });
}

/// A titled sheet of paper that pops in, with a close button or with none.
Element Window(Words title, Element body, float width = Theme::DialogWidth);
Element Window(Words title, Slot<Button> close, Element body, float width = Theme::DialogWidth);

} // namespace game::kit
