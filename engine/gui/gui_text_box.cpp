/*
 * A single-line text entry that holds wide text, a caret position and a blink timer, draws its
 * background mesh and glyphs, and edits the text from mouse and keyboard input. Fit turns the
 * current width, spacing and font into max_length_ and resizes the background and the hit
 * rectangle, so each setter that changes size or spacing calls it. Process runs once a frame: it
 * advances the blink, sets focus and the caret from clicks, hands keys to Keys while focused, and
 * returns the frame's event through Answer. Draw then lays the characters out left to right from
 * the inner left margin.
 */
#include "engine/gui/gui_text_box.h"

#include <algorithm>

#include "engine/foundation/input_state.h"
#include "engine/foundation/next_change.h"
#include "engine/foundation/timer.h"
#include "engine/gui/gui_input.h"
#include "engine/platform/key_codes.h"
#include "engine/scene/anchor.h"
#include "engine/scene/truncate.h"

namespace ORB {

namespace {

constexpr float kBlinkShown = 0.5f;  // shown for the first half second of each
constexpr float kBlinkCycle = 1.0f;  // one-second cycle

}  // namespace

OC_GUI_TEXTBOX::OC_GUI_TEXTBOX(int32_t id, pugi::xml_node fontDescription,
                               TextureRecord* fontTexture, TextureRecord* background)
    : OC_GUI_OBJECT(id, kGuiKindTextbox),
      font_(std::make_unique<OC_FONT>(fontDescription, fontTexture, OC_FONT::kMinCapacity)) {
  // char_width_ starts at the font's line height, and a background, when given, sets the initial
  // box size before Fit runs.
  char_width_ = font_->GetLineHeight();
  if (background != nullptr) {
    background_ = std::make_unique<OC_MESH>(background, &GetTransform());
    width_ = TruncateToInt(background_->GetWidth());
    height_ = TruncateToInt(background_->GetHeight());
  }
  Fit();
}

OC_GUI_TEXTBOX::~OC_GUI_TEXTBOX() = default;

void OC_GUI_TEXTBOX::SetSize(int32_t w, int32_t h) {
  // A zero or negative size keeps the current value instead of collapsing the box.
  if (w > 0) width_ = w;
  if (h > 0) height_ = h;
  Fit();
}

void OC_GUI_TEXTBOX::SetSpacing(int32_t pixels) {
  // Negative spacing is clamped to zero.
  spacing_ = std::max(pixels, 0);
  Fit();
}

void OC_GUI_TEXTBOX::Fit() {
  const int32_t cell = CellWidth();
  // room is the width less one margin of width_ / kMarginDivisor on each side, worked in 64 bits.
  // For example, width 200 with a margin of 20 leaves 160, and a cell of 16 then allows 10
  // characters. A non-positive cell gives a limit of zero.
  const int64_t room = static_cast<int64_t>(width_) - 2 * (width_ / kMarginDivisor);
  max_length_ = cell > 0 ? ClampToInt(std::max<int64_t>(room, 0) / cell) : 0;
  if (background_) {
    background_->SetSize(width_, height_);
    background_->SetAnchor(HS_MID, 0.0f, 0.0f);
  }
  hit_.Set(OC_HIT_SHAPE::kRectangle, &GetTransform(), static_cast<float>(width_),
           static_cast<float>(height_), 0.0f, 0);
}

std::string OC_GUI_TEXTBOX::GetTextA() const {
  std::string narrow;
  narrow.reserve(text_.size());
  // Characters 0 to 255 map to the same byte and anything else becomes '?'. The c >= 0 test
  // matters where wchar_t is signed.
  for (const wchar_t c : text_) narrow += c >= 0 && c < 256 ? static_cast<char>(c) : '?';
  return narrow;
}

void OC_GUI_TEXTBOX::SetText(std::wstring text) {
  // Text longer than max_length_ is cut, and the caret returns to the start.
  if (text.size() > static_cast<size_t>(max_length_)) text.resize(static_cast<size_t>(max_length_));
  text_ = std::move(text);
  caret_ = 0;
}

GuiEvent* OC_GUI_TEXTBOX::Process() {
  blink_timer_ += GetFrameDelta();
  // For example, at a timer of 0.2 the caret is shown and the next change is due in 0.3. At 0.7 it
  // is hidden and also due in 0.3, when the timer reaches 1.0 and restarts at zero.
  if (blink_timer_ >= kBlinkCycle) blink_timer_ = 0.0f;
  caret_visible_ = blink_timer_ < kBlinkShown;
  if (IsFocused()) ChangeDueIn((caret_visible_ ? kBlinkShown : kBlinkCycle) - blink_timer_);

  // Answer(kGuiEventNone) runs before the early return, so a frame without input still resets the
  // answer.
  Answer(kGuiEventNone);
  const GuiInput input = GuiInput::Current();
  if (!input) return nullptr;
  const bool inside = hit_.Contains(input.X(), input.Y());
  int32_t code = kGuiEventNone;
  if (inside && input.LeftWentDown()) {
    SetFocused(true);
    code = kGuiEventPressed;
    const int32_t cell = CellWidth();
    if (cell > 0) {
      const OS_TRANSFORM3 world = GetTransform().GetWorld();
      // The caret goes to the cell under the pointer, counted from the box's left edge. For a box
      // centred at x 300 with width 200 and a cell of 16, a press at 250 gives (250 - 300 + 100) /
      // 16 = 3. The result is then clamped to the text length.
      const int32_t at = TruncateToInt((input.X() - world.position.x + width_ / 2) / cell);
      caret_ = std::clamp(at, 0, static_cast<int32_t>(text_.size()));
    }
  } else if (inside && input.LeftWentUp()) {
    // Clicked needs focus, which a press inside has given; a release inside while unfocused
    // reports nothing.
    if (IsFocused()) code = kGuiEventClicked;
  } else if (!inside && input.LeftWentDown()) {
    // A press outside drops focus, while a release outside changes nothing.
    SetFocused(false);
  }
  if (IsFocused()) Keys(input);
  return Answer(code);
}

void OC_GUI_TEXTBOX::Keys(const GuiInput& input) {
  const auto length = static_cast<int32_t>(text_.size());
  // Clamping keeps the caret within the text before any edit uses it as an index.
  caret_ = std::clamp(caret_, 0, length);
  // Right moves at most to just past the last character, and never past max_length_.
  if (input.WentDown(platform::kKeyRight) && caret_ < length && caret_ < max_length_) ++caret_;
  if (input.WentDown(platform::kKeyLeft) && caret_ > 0) --caret_;
  // Backspace removes the character left of the caret and Delete removes the one under it. Both
  // run before typing, so a single frame can delete and then insert.
  if (input.WentDown(platform::kKeyBackspace) && caret_ > 0) {
    text_.erase(static_cast<size_t>(caret_ - 1), 1);
    --caret_;
  }
  if (input.WentDown(platform::kKeyDelete) && caret_ < static_cast<int32_t>(text_.size())) {
    text_.erase(static_cast<size_t>(caret_), 1);
  }
  const wchar_t typed = input.Typed();
  if (typed < 0x20 || typed == 0x7F) return;  // nothing, or a control character
  // A full box ignores typing. A control key held, or a mouse button going down this frame, also
  // suppresses the typed character.
  if (text_.size() >= static_cast<size_t>(max_length_)) return;
  if (InputState::IsControlKey(input.LastKey())) return;
  if (input.LeftWentDown() || input.WentDown(platform::kMouseRight)) return;
  // The character is inserted at the caret, which then moves past it.
  text_.insert(static_cast<size_t>(caret_), 1, typed);
  ++caret_;
}

void OC_GUI_TEXTBOX::Draw() {
  if (background_) background_->Draw();
  const OS_TRANSFORM3 world = GetTransform().GetWorld();
  // x starts at the centre less half the width plus one margin, which is the inner left edge that
  // Fit's room is measured from. y centres the line vertically on the box.
  int64_t x =
      TruncateToInt(world.position.x - static_cast<float>(width_ / 2 - width_ / kMarginDivisor));
  const int32_t y = TruncateToInt(world.position.y) - font_->GetLineHeight() / 2;
  const bool caret = IsFocused() && caret_visible_;
  // The loop runs one step past the last character, so a caret at the end of the text is drawn
  // too. Each glyph advances x by its drawn width plus spacing_, and x is kept in 64 bits and
  // clamped when passed on.
  for (size_t i = 0; i <= text_.size(); ++i) {
    if (caret && i == static_cast<size_t>(caret_)) font_->DrawChar(L'|', ClampToInt(x - 5), y);
    if (i == text_.size()) break;
    x += font_->DrawChar(static_cast<int32_t>(text_[i]), ClampToInt(x), y) + spacing_;
  }
}

}  // namespace ORB
