// Sprites and frame animations against the recording device, with textures
// fetched by name from a counting provider.
#include "framework/sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/input_state.h"
#include "engine/foundation/next_change.h"
#include "engine/foundation/renderer.h"
#include "engine/foundation/timer.h"
#include "engine/platform/fake_gpu_device.h"
#include "framework/animation.h"
#include "framework/cursor.h"
#include "framework/hot_spot.h"
#include "support/counting_textures.h"
#include "support/recording_renderer.h"

namespace ORB_GF {
namespace {

using ORB::TextureRecord;

using CountingProvider = test_support::CountingTextures;

// Each test gets a fresh provider holding three named textures (face 64 x 32, other 16 x 16, sheet
// 128 x 64); sprites fetch textures through it, and its use counts show how many holds each sprite
// keeps on a texture.
class SpriteTest : public test_support::RecordingRendererTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RecordingRendererTest::SetUp());
    provider_ = std::make_unique<CountingProvider>(*renderer_);
    provider_->Add("img face.png", 64, 32);
    provider_->Add("img other.png", 16, 16);
    provider_->Add("img sheet.png", 128, 64);
    // The provider is registered for the whole process, so it has to be set before any sprite
    // loads and cleared in TearDown while provider_ still exists.
    ORB::SetTextureProvider(provider_.get());
  }
  // Both globals are reset so that a later test does not see this fixture's provider or frame
  // time.
  void TearDown() override {
    ORB::SetTextureProvider(nullptr);
    ORB::FrameDelta().store(0.0f);
  }

  // The returned node points into doc, so the caller's document has to outlive the node and any
  // sprite that reads from it during construction.
  static pugi::xml_node Parse(pugi::xml_document& doc, const char* text) {
    EXPECT_TRUE(doc.load_string(text));
    return doc.first_child();
  }

  std::unique_ptr<CountingProvider> provider_;
};

TEST_F(SpriteTest, SizeComesFromTheTextureOnceLoaded) {
  // Before LoadTexture the sprite has no size: width is -1 and the renderer's default texture
  // stands in.
  G_SPRITE sprite("img face.png");
  EXPECT_FALSE(sprite.IsLoaded());
  EXPECT_EQ(sprite.GetWidth(), -1.0f);
  EXPECT_EQ(sprite.GetTexture(), renderer_->GetDefaultTexture());
  EXPECT_EQ(sprite.GetState(), 0x00002432u);
  EXPECT_EQ(sprite.GetHotSpot(), HS_MID);
  ASSERT_NE(sprite.GetTransform(), nullptr);

  // A second load must not take another hold, so the use count stays at 1.
  sprite.LoadTexture();
  sprite.LoadTexture();  // once is enough
  EXPECT_TRUE(sprite.IsLoaded());
  EXPECT_EQ(provider_->Uses("img face.png"), 1);
  EXPECT_EQ(sprite.GetWidth(), 64.0f);
  EXPECT_EQ(sprite.GetHeight(), 32.0f);
  // With HS_MID the pivot is half the texture's size: 64 / 2 = 32 and 32 / 2 = 16.
  EXPECT_EQ(sprite.GetTransform()->pivot, ORB::Vector3(32, 16, 0));  // the centre

  // Release gives the hold back once; the second call must not drive the count below zero.
  sprite.ReleaseTexture();
  sprite.ReleaseTexture();  // nothing to give back the second time
  EXPECT_FALSE(sprite.IsLoaded());
  EXPECT_EQ(provider_->Uses("img face.png"), 0);
}

TEST_F(SpriteTest, MissingTextureStaysUnloaded) {
  G_SPRITE sprite("img missing.png");
  sprite.LoadTexture();
  EXPECT_FALSE(sprite.IsLoaded());
  sprite.ReleaseTexture();
  G_SPRITE unnamed;
  unnamed.LoadTexture();
  // Only "img missing.png" reached the provider; it failed, and the sprite stays unloaded without
  // an error.
  EXPECT_EQ(provider_->Acquires(), 1);  // an empty name asks for nothing
}

TEST_F(SpriteTest, LoadFromXml) {
  pugi::xml_document doc;
  const pugi::xml_node node = Parse(doc,
                                    "<S><FILE>img face.png</FILE><HOT_SPOT>HS_DR</HOT_SPOT>"
                                    "<POS>10 20</POS><COLOR>128 255 0 1</COLOR>"
                                    "<SIZE>40 30</SIZE></S>");
  G_SPRITE sprite(node);
  EXPECT_EQ(sprite.GetFile(), "img face.png");
  EXPECT_EQ(sprite.GetHotSpot(), HS_DR);
  EXPECT_EQ(sprite.GetTransform()->position, ORB::Vector3(10, 20, 0));
  // Each colour component fills one byte in the order given: 128 is 0x80, 255 is 0xFF, 0 is 0x00
  // and 1 is 0x01.
  EXPECT_EQ(sprite.GetColor().ToUInt(), 0x80FF0001u);
  // HS_DR puts the pivot on the lower right corner of the 40 x 30 size taken from SIZE, even
  // before any texture is loaded.
  EXPECT_EQ(sprite.GetTransform()->pivot, ORB::Vector3(40, 30, 0));
  sprite.LoadTexture();
  EXPECT_EQ(sprite.GetWidth(), 40.0f);  // an XML size is kept

  pugi::xml_document doc2;
  G_SPRITE transformed(Parse(doc2,
                             "<S><POS>1 2</POS><TRANSFORM>5 6 0 0 0 0 0 0 1 2 2 1</TRANSFORM>"
                             "<HOT_SPOT>nonsense</HOT_SPOT></S>"));
  EXPECT_EQ(transformed.GetTransform()->position, ORB::Vector3(5, 6, 0));  // wins over POS
  EXPECT_FLOAT_EQ(transformed.GetTransform()->rotation.z, 1.0f);
  // A HOT_SPOT text that is not recognised falls back to HS_MID.
  EXPECT_EQ(transformed.GetHotSpot(), HS_MID);

  G_SPRITE empty;
  // A null node cannot be loaded, and Load reports that by returning false.
  EXPECT_FALSE(empty.Load(pugi::xml_node()));
}

TEST_F(SpriteTest, HotSpotsAndUnknownKinds) {
  G_SPRITE sprite("img face.png");
  sprite.LoadTexture();
  sprite.SetHotSpot(HS_UL, 0, 0);
  EXPECT_EQ(sprite.GetTransform()->pivot, ORB::Vector3(0, 0, 0));
  sprite.SetHotSpot(HS_MR, 1, 1);
  // HS_MR is the middle of the right edge, which is (64, 16) for the 64 x 32 texture; the offsets
  // of 1 and 1 move it to (65, 17).
  EXPECT_EQ(sprite.GetTransform()->pivot, ORB::Vector3(65, 17, 0));
  // A kind outside the known hot spots is stored as given, but the pivot keeps its last value
  // instead of being recomputed.
  sprite.SetHotSpot(9, 0, 0);
  EXPECT_EQ(sprite.GetHotSpot(), 9);
  EXPECT_EQ(sprite.GetTransform()->pivot, ORB::Vector3(65, 17, 0));
  sprite.SetHotSpot(-3, 0, 0);
  EXPECT_EQ(sprite.GetTransform()->pivot, ORB::Vector3(65, 17, 0));
  sprite.SetSize(10, 10);  // a size change with an unknown kind keeps the pivot too
  EXPECT_EQ(sprite.GetTransform()->pivot, ORB::Vector3(65, 17, 0));
}

TEST_F(SpriteTest, CopiesAndAssignmentHoldTheirOwnUses) {
  G_SPRITE original("img face.png");
  original.LoadTexture();
  original.SetColor(ORB::Colour(0x80112233u));
  original.GetTransform()->position.Set(7, 8, 0);
  {
    // A copy takes its own hold on the texture and gets its own transform, which starts with the
    // original's values.
    G_SPRITE copy(original);
    EXPECT_TRUE(copy.IsLoaded());
    EXPECT_EQ(provider_->Uses("img face.png"), 2);
    EXPECT_NE(copy.GetTransform(), original.GetTransform());
    EXPECT_EQ(copy.GetTransform()->position, ORB::Vector3(7, 8, 0));
    EXPECT_EQ(copy.GetColor().ToUInt(), 0x80112233u);

    G_SPRITE other("img other.png");
    other.LoadTexture();
    other = original;  // gives back its own texture first
    EXPECT_EQ(provider_->Uses("img other.png"), 0);
    // The face texture now has three holds: the original, copy and other.
    EXPECT_EQ(provider_->Uses("img face.png"), 3);
    G_SPRITE& self = other;
    // Assigning to itself must not release the texture before taking it again, so the count and
    // the loaded state stay the same.
    other = self;
    EXPECT_EQ(provider_->Uses("img face.png"), 3);
    EXPECT_TRUE(other.IsLoaded());
  }
  // Leaving the scope destroys copy and other, and each gives back its own hold, which leaves the
  // original's.
  EXPECT_EQ(provider_->Uses("img face.png"), 1);

  // A shared transform stays shared and is never freed by the sprite.
  auto shared = std::make_unique<ORB::OS_TRANSFORM3>();
  {
    G_SPRITE sprite;
    sprite.SetTransform(shared.get());
    // A copy of a sprite whose transform was set from outside points at that same transform; it
    // does not get a private one.
    G_SPRITE copy(sprite);
    EXPECT_EQ(copy.GetTransform(), shared.get());
  }
  // Writing through the pointer after both sprites are gone checks that neither of them freed the
  // transform.
  shared->position.x = 1.0f;  // still alive
}

TEST_F(SpriteTest, SetFileReloadsWhenLoaded) {
  G_SPRITE sprite("img face.png");
  // Changing the file of an unloaded sprite does not load anything.
  sprite.SetFile("img other.png");
  EXPECT_FALSE(sprite.IsLoaded());
  sprite.LoadTexture();
  // On a loaded sprite, SetFile gives back the old texture and takes the new one, so the sprite
  // stays loaded.
  sprite.SetFile("img face.png");
  EXPECT_TRUE(sprite.IsLoaded());
  EXPECT_EQ(provider_->Uses("img other.png"), 0);
  EXPECT_EQ(provider_->Uses("img face.png"), 1);
}

TEST_F(SpriteTest, TextureCoordinates) {
  G_SPRITE sprite("img sheet.png");
  sprite.LoadTexture();
  // Frame 6 of a 4 x 2 grid is column 6 % 4 = 2 and row 6 / 4 = 1, so the cell spans u 0.5 to 0.75
  // and v 0.5 to 1.0.
  sprite.SetGridFrame(4, 2, 6);
  EXPECT_FLOAT_EQ(sprite.GetVertex(0)->u, 0.5f);
  EXPECT_FLOAT_EQ(sprite.GetVertex(0)->v, 0.5f);
  EXPECT_FLOAT_EQ(sprite.GetVertex(2)->u, 0.75f);
  EXPECT_FLOAT_EQ(sprite.GetVertex(2)->v, 1.0f);
  // An all-zero grid maps the whole texture, with u running up to 1.
  sprite.SetGridFrame(0, 0, 0);
  EXPECT_FLOAT_EQ(sprite.GetVertex(2)->u, 1.0f);
  sprite.SetUVPixels(32, 16, 64, 64);
  // The pixel rectangle is divided by the 128 x 64 texture size: 32 / 128 = 0.25.
  EXPECT_FLOAT_EQ(sprite.GetVertex(0)->u, 0.25f);
  EXPECT_FLOAT_EQ(sprite.GetVertex(3)->v, 1.0f);
  sprite.SetSize(64, 16);
  // Fitting the coordinates to the new 64 x 16 size gives 64 / 128 = 0.5 and 16 / 64 = 0.25.
  sprite.FitTextureCoords();
  EXPECT_FLOAT_EQ(sprite.GetVertex(2)->u, 0.5f);
  EXPECT_FLOAT_EQ(sprite.GetVertex(2)->v, 0.25f);
}

TEST_F(SpriteTest, DrawsAtItsHotSpotAndKnowsWhenOnScreen) {
  G_SPRITE sprite("img face.png");
  sprite.LoadTexture();
  sprite.SetX(100);
  sprite.SetY(50);
  ASSERT_EQ(sprite.Draw(), ORB::kResultOk);
  const auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 4u);
  // The quad is centred on (100, 50) by the HS_MID pivot (32, 16): the left edge is 100 - 32 = 68,
  // the top is 50 - 16 = 34 and the right edge is 100 + 32 = 132.
  EXPECT_FLOAT_EQ(drawn[0].x, 68.0f);
  EXPECT_FLOAT_EQ(drawn[0].y, 34.0f);
  EXPECT_FLOAT_EQ(drawn[2].x, 132.0f);
  EXPECT_EQ(fake_->Draws().back().texture, sprite.GetTexture()->handle);

  EXPECT_TRUE(sprite.IsOnScreen());
  sprite.SetX(-40);  // the right edge at -8
  EXPECT_FALSE(sprite.IsOnScreen());
  // The left edge is (width + 31) - 32, which is one pixel inside the screen's right edge.
  sprite.SetX(renderer_->GetWidth() + 31.0f);  // the left edge just inside
  EXPECT_TRUE(sprite.IsOnScreen());
  sprite.SetY(-17.0f);  // the lower edge at -1
  EXPECT_FALSE(sprite.IsOnScreen());
}

// Frame animation.

class AnimationTest : public SpriteTest {
 protected:
  // Plays until it stops (or 40 steps) and lists the frames shown, starting
  // with the one Play shows.
  static std::vector<int32_t> Run(G_ANIMATION& animation) {
    ORB::FrameDelta().store(0.6f);  // fps 2: one step a frame
    std::vector<int32_t> shown{Shown(animation)};
    for (int i = 0; i < 40 && animation.IsPlaying(); ++i) {
      if (animation.Update() == 1) shown.push_back(Shown(animation));
    }
    return shown;
  }
  // The frame whose cell the quad shows (4 cells in a row).
  static int32_t Shown(const G_ANIMATION& animation) {
    // Adding 0.5 rounds the cell's left u to the nearest column index, so 0.25 maps to 1 and 0.75
    // maps to 3.
    return static_cast<int32_t>(animation.GetVertex(0)->u * 4.0f + 0.5f);
  }
  static G_ANIMATION Make(bool loop, bool ping_pong, bool forward) {
    G_ANIMATION a;
    a.SetGrid(4, 1);
    a.SetFrameCount(4);
    a.SetFps(2.0f);
    a.SetLoop(loop);
    a.SetPingPong(ping_pong);
    a.SetForwardStart(forward);
    return a;
  }
  // Cuts the list to at most n entries, which is how the endless looping runs get a fixed-length
  // expectation.
  static std::vector<int32_t> Take(const std::vector<int32_t>& v, size_t n) {
    return {v.begin(), v.begin() + static_cast<ptrdiff_t>(std::min(n, v.size()))};
  }
};

TEST_F(AnimationTest, TheEightPlayModes) {
  using V = std::vector<int32_t>;
  {  // loop, forward
    G_ANIMATION a = Make(true, false, true);
    a.Play();
    // The frame that Play shows appears twice at the start because Run records it before the first
    // step and again after that step.
    EXPECT_EQ(Take(Run(a), 11), (V{0, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
    EXPECT_TRUE(a.IsPlaying());
  }
  {  // loop, backward
    G_ANIMATION a = Make(true, false, false);
    a.Play();
    EXPECT_EQ(Take(Run(a), 10), (V{3, 3, 2, 1, 0, 3, 2, 1, 0, 3}));
  }
  {  // loop, ping-pong, forward
    G_ANIMATION a = Make(true, true, true);
    a.Play();
    EXPECT_EQ(Take(Run(a), 12), (V{0, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}));
  }
  {  // loop, ping-pong, backward
    G_ANIMATION a = Make(true, true, false);
    a.Play();
    EXPECT_EQ(Take(Run(a), 12), (V{3, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1}));
  }
  {  // once, forward: stops on the last frame
    G_ANIMATION a = Make(false, false, true);
    a.Play();
    EXPECT_EQ(Run(a), (V{0, 0, 1, 2, 3}));
    EXPECT_FALSE(a.IsPlaying());
    // With four frames the finished position is 4, one past the last index, although the quad
    // still shows frame 3.
    EXPECT_EQ(a.CurrentFrame(), 4);
  }
  {  // once, backward: stops on the first frame
    G_ANIMATION a = Make(false, false, false);
    a.Play();
    EXPECT_EQ(Run(a), (V{3, 3, 2, 1, 0}));
    EXPECT_FALSE(a.IsPlaying());
  }
  {  // ping-pong once, forward: there and back
    G_ANIMATION a = Make(false, true, true);
    a.Play();
    EXPECT_EQ(Run(a), (V{0, 0, 1, 2, 3, 2, 1, 0}));
    EXPECT_FALSE(a.IsPlaying());
  }
  {  // ping-pong once, backward: back and there
    G_ANIMATION a = Make(false, true, false);
    a.Play();
    EXPECT_EQ(Run(a), (V{3, 3, 2, 1, 0, 1, 2, 3}));
    EXPECT_FALSE(a.IsPlaying());
  }
}

TEST_F(AnimationTest, FinishedAnimationsPlayAgain) {
  using V = std::vector<int32_t>;
  for (const bool forward : {true, false}) {
    for (const bool ping_pong : {true, false}) {
      G_ANIMATION a = Make(false, ping_pong, forward);
      a.Play();
      const V first = Run(a);
      ASSERT_FALSE(a.IsPlaying());
      // Playing a finished one-shot animation again starts it over and shows exactly the same
      // sequence as the first run.
      a.Play();
      EXPECT_EQ(Run(a), first) << "forward " << forward << " ping-pong " << ping_pong;
    }
  }
}

TEST_F(AnimationTest, ClockDelayAndPause) {
  G_ANIMATION a = Make(true, false, true);
  a.SetFps(1.0f);
  // At 1 fps, with a start delay of 0.5 seconds.
  a.Play(0.5f);
  ORB::FrameDelta().store(0.0f);  // a paused game changes nothing
  EXPECT_EQ(a.Update(), 0);
  ORB::FrameDelta().store(0.25f);
  (void)ORB::TakeChangeDue();
  EXPECT_EQ(a.Update(), 0);  // delay 0.25 left
  EXPECT_FLOAT_EQ(ORB::TakeChangeDue(), 0.25f) << "the picture changes when the delay ends";
  // The frame in which the delay runs out counts whole: 0.25, 0.5, 0.75,
  // 1.0 are not past 1; the fifth small frame steps.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.Update(), 0);
  EXPECT_FLOAT_EQ(ORB::TakeChangeDue(), 0.0f) << "the next frame is due at once";
  EXPECT_EQ(a.Update(), 1);
  a.Stop();
  EXPECT_EQ(a.Update(), 0);
  // A negative due time means that no change is pending.
  EXPECT_LT(ORB::TakeChangeDue(), 0.0f) << "a stopped animation changes nothing";
  a.Resume();
  EXPECT_TRUE(a.IsPlaying());
  a.SetFrameCount(1);
  EXPECT_EQ(a.Update(), 0);
  EXPECT_LT(ORB::TakeChangeDue(), 0.0f) << "nor does a looping one of one frame";
}

TEST_F(AnimationTest, GridFrameCountAndFlip) {
  G_ANIMATION a("img sheet.png");
  // A zero or negative grid is read as one cell in each direction.
  a.SetGrid(0, -1);  // reads as one cell
  EXPECT_EQ(a.Columns(), 1);
  EXPECT_EQ(a.Rows(), 1);
  a.SetFrameCount(0);
  EXPECT_EQ(a.FrameCount(), 1);
  a.SetGrid(4, 2);
  a.LoadTexture();  // the size follows one cell of the texture
  // The sheet's 128 x 64 divided into 4 x 2 cells gives a cell of 32 x 32.
  EXPECT_EQ(a.GetWidth(), 32.0f);
  EXPECT_EQ(a.GetHeight(), 32.0f);
  a.SetFrameCount(8);
  a.SetFrame(13);  // 13 mod 8 = 5: column 1, row 1
  EXPECT_EQ(a.CurrentFrame(), 5);
  EXPECT_FLOAT_EQ(a.GetVertex(0)->u, 0.25f);
  EXPECT_FLOAT_EQ(a.GetVertex(0)->v, 0.5f);
  a.SetFlip(true);
  a.SetFrame(5);
  // Flipping swaps the left and right u of cell 5, so vertex 0 gets 0.5 and vertex 1 gets 0.25.
  EXPECT_FLOAT_EQ(a.GetVertex(0)->u, 0.5f);  // mirrored
  EXPECT_FLOAT_EQ(a.GetVertex(1)->u, 0.25f);
}

TEST_F(AnimationTest, LoadFromXml) {
  pugi::xml_document doc;
  G_ANIMATION a(Parse(doc,
                      "<A><FILE>img sheet.png</FILE>"
                      "<ANIMATION loop=\"false\" ping_pong=\"true\" reverese=\"false\" "
                      "grid=\"4 2\" frames=\"6\" fps=\"12\"/></A>"));
  EXPECT_FALSE(a.IsLooping());
  EXPECT_EQ(a.Columns(), 4);
  EXPECT_EQ(a.Rows(), 2);
  EXPECT_EQ(a.FrameCount(), 6);
  EXPECT_EQ(a.Fps(), 12.0f);
  a.Play();
  // Without the forward-start flag, Play starts at the last of the six frames, which is index 5.
  EXPECT_EQ(a.CurrentFrame(), 5);  // the forward-start flag is clear
  G_ANIMATION copy(a);
  // A copy keeps the source's current frame and frame count.
  EXPECT_EQ(copy.CurrentFrame(), 5);
  EXPECT_EQ(copy.FrameCount(), 6);
}

// The cursor.

TEST_F(SpriteTest, CursorDrawsLastAtThePointer) {
  gCursor cursor;
  cursor.Draw();  // nothing before loading
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<cursor file=\"img face.png\"/>"));
  // The cursor reads its file from the document's cursor element.
  ASSERT_TRUE(cursor.Load(doc));
  cursor.LoadTexture();
  ASSERT_NE(cursor.Sprite(), nullptr);
  // The cursor sets its sprite's hot spot to HS_UL, so the image's upper left corner lands on the
  // pointer.
  EXPECT_EQ(cursor.Sprite()->GetHotSpot(), HS_UL);

  ORB::InputState input;
  // A pointer position is recorded before the draw, and the cursor places its sprite at that
  // position.
  input.OnMouseMove(300, 200);
  fake_->ClearLog();
  cursor.Draw();
  auto drawn = Drawn();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_FLOAT_EQ(drawn[0].x, 300.0f);  // the picture's corner is the tip
  EXPECT_FLOAT_EQ(drawn[0].y, 200.0f);
  // The right edge is 300 + 64 (the width of face) = 364.
  EXPECT_FLOAT_EQ(drawn[2].x, 364.0f);

  // The pointer no longer over the window: the system draws its own.
  input.OnPointerLeft();
  fake_->ClearLog();
  cursor.Draw();
  EXPECT_TRUE(Drawn().empty());
  // Moving the pointer again brings it back over the window, so the draw below is empty only
  // because the cursor is disabled.
  input.OnMouseMove(301, 200);

  cursor.SetEnabled(false);
  fake_->ClearLog();
  cursor.Draw();
  EXPECT_TRUE(Drawn().empty());

  // Loading again reuses the sprite and fetches the new texture at once.
  const G_SPRITE* before = cursor.Sprite();
  pugi::xml_document doc2;
  ASSERT_TRUE(doc2.load_string("<!-- pointer --><cursor file=\"img other.png\"/>"));
  ASSERT_TRUE(cursor.Load(doc2));
  // The same sprite object is reused; the old texture's hold goes back and the new texture is
  // fetched during Load because the cursor was already loaded.
  EXPECT_EQ(cursor.Sprite(), before);
  EXPECT_TRUE(cursor.Sprite()->IsLoaded());
  EXPECT_EQ(provider_->Uses("img face.png"), 0);
  EXPECT_EQ(provider_->Uses("img other.png"), 1);

  pugi::xml_document empty;
  // A document without a cursor element cannot be loaded.
  EXPECT_FALSE(cursor.Load(empty));
}

}  // namespace
}  // namespace ORB_GF
