/*
 * Plays a sprite-sheet animation: the texture is split into a grid of cols by rows cells, and the
 * current frame index picks the cell whose UV rectangle the sprite shows. Play resets the
 * direction and the first frame; Update, called each frame, advances at fps frames per second
 * after an optional delay and handles looping, ping-pong and stopping at the ends. Load reads
 * these settings from an ANIMATION child after the sprite's own description.
 */
#include "framework/animation.h"

#include <algorithm>

#include "engine/foundation/next_change.h"
#include "engine/foundation/number_text.h"
#include "engine/foundation/split_string.h"
#include "engine/foundation/timer.h"

namespace ORB_GF {

G_ANIMATION::G_ANIMATION() { ResetAnimation(); }

G_ANIMATION::G_ANIMATION(const std::string& file) : G_SPRITE(file) { ResetAnimation(); }

// ResetAnimation runs first, so settings Load does not find keep their defaults.
G_ANIMATION::G_ANIMATION(const pugi::xml_node& node) {
  ResetAnimation();
  Load(node);
}

G_ANIMATION::G_ANIMATION(const G_ANIMATION& other) : G_SPRITE(other) { CopyAnimation(other); }

G_ANIMATION& G_ANIMATION::operator=(const G_ANIMATION& other) {
  if (this != &other) {
    G_SPRITE::operator=(other);
    CopyAnimation(other);
  }
  return *this;
}

G_ANIMATION::~G_ANIMATION() = default;

void G_ANIMATION::CopyAnimation(const G_ANIMATION& other) {
  forward_ = other.forward_;
  ping_pong_ = other.ping_pong_;
  loop_ = other.loop_;
  flip_ = other.flip_;
  playing_ = other.playing_;
  cols_ = other.cols_;
  rows_ = other.rows_;
  current_ = other.current_;
  count_ = other.count_;
  step_ = other.step_;
  fps_ = other.fps_;
  accumulator_ = other.accumulator_;
  delay_ = other.delay_;
  cell_w_ = other.cell_w_;
  cell_h_ = other.cell_h_;
}

void G_ANIMATION::ResetAnimation() {
  forward_ = 1;
  ping_pong_ = 0;
  loop_ = 1;
  flip_ = 0;
  playing_ = 0;
  cols_ = 1;
  rows_ = 1;
  current_ = 0;
  count_ = 1;
  step_ = 1;
  fps_ = 1.0f;
  accumulator_ = 0.0f;
  delay_ = 0.0f;
  cell_w_ = 1.0f;
  cell_h_ = 1.0f;
  SetFrame(0);
}

void G_ANIMATION::LoadTexture(ORB::TextureProvider* provider) {
  G_SPRITE::LoadTexture(provider);
  // The cell size in pixels needs the texture's size, so the grid is applied again once the
  // texture is loaded.
  SetGrid(cols_, rows_);
}

void G_ANIMATION::ReleaseTexture() { G_SPRITE::ReleaseTexture(); }

void G_ANIMATION::SetGrid(int32_t cols, int32_t rows) {
  cols_ = std::max(cols, 1);
  rows_ = std::max(rows, 1);
  cell_w_ = 1.0f / static_cast<float>(cols_);
  cell_h_ = 1.0f / static_cast<float>(rows_);
  if (IsLoaded()) {
    const ORB::TextureRecord* texture = GetTexture();
    // Integer division: a texture 100 pixels wide in 3 columns gives cells 33 pixels wide.
    SetSize(static_cast<float>(texture->Width() / cols_),
            static_cast<float>(texture->Height() / rows_));
  }
}

void G_ANIMATION::SetFrameCount(int32_t count) { count_ = std::max(count, 1); }

void G_ANIMATION::SetFrame(int32_t i) {
  const int32_t n = std::max(count_, 1);
  // The remainder keeps its sign: with 8 frames, -1 stays -1 and shows cell 7, and 9 becomes 1.
  current_ = i % n;
  accumulator_ = 0.0f;
  // A frame counted below 0 shows the cell it stands for.
  const int32_t shown = current_ < 0 ? current_ + n : current_;
  // Cells run row by row from the top left: with 4 columns, frame 6 is row 1, column 2.
  const int32_t row = shown / cols_;
  const int32_t column = shown % cols_;
  float u_left = static_cast<float>(column) * cell_w_;
  const float v_top = static_cast<float>(row) * cell_h_;
  float u_right = u_left + cell_w_;
  const float v_bottom = v_top + cell_h_;
  if (flip_ != 0) std::swap(u_left, u_right);
  SetUV(u_left, v_top, u_right, v_bottom);
}

void G_ANIMATION::Play(float delay) {
  playing_ = 1;
  delay_ = delay;
  // A replay starts in the first direction again, also after a ping-pong
  // or a backward run ended with the step turned round.
  step_ = forward_ != 0 ? 1 : -1;
  SetFrame(forward_ != 0 ? 0 : count_ - 1);
}

int32_t G_ANIMATION::Update() {
  if (playing_ == 0) return 0;
  const float dt = ORB::GetFrameDelta();
  if (dt == 0.0f) return 0;
  if (delay_ > 0.0f) {
    delay_ -= dt;
    if (delay_ > 0.0f) {
      ORB::ChangeDueIn(delay_);
      return 0;
    }
  }
  // At 12 fps a 0.05 s tick adds 0.6 of a frame.
  accumulator_ += dt * fps_;
  if (!(accumulator_ > 1.0f)) {
    // The next frame shows once a whole frame's time has passed; a looping
    // picture of one frame (a plate) never changes.
    if (fps_ > 0.0f && (count_ > 1 || loop_ == 0)) {
      ORB::ChangeDueIn((1.0f - accumulator_) / fps_);
    }
    return 0;
  }
  // Shows the frame current_ points at, then moves current_ to the next one; SetFrame clears the
  // accumulator, so at most one frame advances per Update and extra time is dropped.
  SetFrame(current_);
  current_ += step_;

  const bool loop = loop_ != 0;
  const bool ping_pong = ping_pong_ != 0;
  const bool forward = forward_ != 0;
  const int64_t n = count_;
  const int64_t f = current_;
  // The squares compare magnitudes, true when current_ has run past either end; 64 bits keep them
  // from overflowing.
  if (f * f > (n - 1) * (n - 1)) {
    if (loop && ping_pong) {
      // With 5 frames the step turns and current 5 becomes 3, frame 4 having just been shown.
      step_ = -step_;
      current_ += 2 * step_;
    } else if (loop && forward) {
      current_ = 0;
      return 1;
    } else if (!loop && ping_pong && forward) {
      step_ = -step_;
      current_ += 2 * step_;
    } else if (!loop && (ping_pong || forward)) {
      Stop();
    }
  }
  if (current_ < 0) {
    if (loop && ping_pong) {
      step_ = -step_;
      // Frame 0 has just been shown, so the way back starts at 1.
      current_ = 1;
    } else if (loop && !forward) {
      current_ = count_ - 1;
    } else if (!loop && ping_pong && forward) {
      if (step_ == -1) Stop();
    } else if (!loop && ping_pong) {
      step_ = -step_;
      current_ += 2 * step_;
    } else if (!loop && !forward) {
      Stop();
    }
  }
  // 1 means a frame was shown this update; 0 means none was.
  return 1;
}

bool G_ANIMATION::Load(const pugi::xml_node& node) {
  if (!G_SPRITE::Load(node)) return false;
  if (const pugi::xml_node anim = node.child("ANIMATION")) {
    if (const pugi::xml_attribute a = anim.attribute("loop")) loop_ = a.as_bool() ? 1 : 0;
    if (const pugi::xml_attribute a = anim.attribute("flip")) flip_ = a.as_bool() ? 1 : 0;
    if (const pugi::xml_attribute a = anim.attribute("ping_pong")) {
      ping_pong_ = a.as_bool() ? 1 : 0;
    }
    if (const pugi::xml_attribute a = anim.attribute("reverese")) {
      forward_ = a.as_bool() ? 1 : 0;
    }
    // Two blank-separated numbers, columns then rows, such as "4 2".
    if (const pugi::xml_attribute a = anim.attribute("grid")) {
      const std::vector<std::string> parts = ORB::SplitString(a.value(), " ");
      if (parts.size() >= 2) {
        SetGrid(ORB::ParseIntText(parts[0]), ORB::ParseIntText(parts[1]));
      }
    }
    if (const pugi::xml_attribute a = anim.attribute("frames")) SetFrameCount(a.as_int());
    if (const pugi::xml_attribute a = anim.attribute("fps")) {
      fps_ = static_cast<float>(a.as_int());
    }
  }
  // Shows the current frame with the grid and flip just read.
  SetFrame(current_);
  return true;
}

}  // namespace ORB_GF
