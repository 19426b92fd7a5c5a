#pragma once
// The kit without a window system: draws in software into a memory buffer of the window's size,
// runs on a virtual clock (advanced only by waits and frames), takes its input from a script of
// timed events, and records every sound call instead of playing it. Used by the tests and the
// command-line tool; links no SDL.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/kit.h"
#include "engine/raster.h"

namespace sh {

// One scripted input, applied once the virtual clock or the frame count reaches its mark.
struct ScriptedInput {
    enum Kind {
        PointerMove,
        LeftDown,
        LeftUp,
        RightDown,
        RightUp,
        KeyDown,
        KeyUp,
        Text,
        Deactivate,
        Activate,
        Close,
        FullScreenKey
    };
    Kind kind = PointerMove;
    int x = 0, y = 0;  // PointerMove
    int key = 0;       // KeyDown / KeyUp: kit key number
    std::string text;  // Text: UTF-8, delivered as one Character event per Latin-1 character
};

namespace input {
inline ScriptedInput move(int x, int y) { return {ScriptedInput::PointerMove, x, y, 0, {}}; }
inline ScriptedInput leftDown() { return {ScriptedInput::LeftDown, 0, 0, 0, {}}; }
inline ScriptedInput leftUp() { return {ScriptedInput::LeftUp, 0, 0, 0, {}}; }
inline ScriptedInput rightDown() { return {ScriptedInput::RightDown, 0, 0, 0, {}}; }
inline ScriptedInput rightUp() { return {ScriptedInput::RightUp, 0, 0, 0, {}}; }
inline ScriptedInput keyDown(int kitKey) { return {ScriptedInput::KeyDown, 0, 0, kitKey, {}}; }
inline ScriptedInput keyUp(int kitKey) { return {ScriptedInput::KeyUp, 0, 0, kitKey, {}}; }
inline ScriptedInput text(std::string utf8) { return {ScriptedInput::Text, 0, 0, 0, std::move(utf8)}; }
inline ScriptedInput deactivate() { return {ScriptedInput::Deactivate, 0, 0, 0, {}}; }
inline ScriptedInput activate() { return {ScriptedInput::Activate, 0, 0, 0, {}}; }
inline ScriptedInput close() { return {ScriptedInput::Close, 0, 0, 0, {}}; }
// Alt+Enter, which the desktop kit keeps to itself as the full-screen toggle.
inline ScriptedInput fullScreenKey() { return {ScriptedInput::FullScreenKey, 0, 0, 0, {}}; }
}  // namespace input

// What the silent audio layer was asked to do.
struct SoundRecord {
    enum Kind { LoadSample, PlaySample, PlaybackRate, Masters, LoadMusic, PlayMusic, StopMusic, Free };
    Kind kind = PlaySample;
    std::string path;     // the sample or music file of the object
    bool ok = true;       // LoadSample / LoadMusic: whether loading succeeded
    int level = 0;        // PlaySample / PlayMusic: loudness 0..99 (soundLevel)
    int rate = 0;         // PlaybackRate: Hz; PlaySample: the copy's rate (0 = the file's own)
    bool loop = false;    // PlayMusic
    int copy = 0;         // PlaySample: which copy started
    int musicMaster = 0;  // Masters
    int effectsMaster = 0;
};

class HeadlessKit : public Kit {
public:
    // gameFolder is what programPath joins to; the clock starts at startMs.
    explicit HeadlessKit(std::string gameFolder = ".", std::uint32_t startMs = 0);
    ~HeadlessKit() override;

    // ---- script ----
    void atTime(std::uint32_t ms, ScriptedInput event);      // applied once nowMs >= ms
    void atFrame(std::uint64_t frame, ScriptedInput event);  // applied after that many presented frames
    bool scriptFinished() const { return byTime_.empty() && byFrame_.empty(); }
    std::uint64_t framesPresented() const { return frames_; }
    bool active() const { return active_; }

    // ---- what was drawn and played ----
    const Image& screen() const { return screen_; }                                      // the buffer being drawn
    const Image& lastFrame() const { return presentedPending_ ? screen_ : presented_; }  // the last presented frame
    const std::vector<SoundRecord>& soundLog() const { return soundLog_; }
    void clearSoundLog() { soundLog_.clear(); }
    bool cursorVisible() const { return cursorVisible_; }
    std::string windowTitle() const { return title_; }
    const Image& windowIcon() const { return icon_; }  // empty until setWindowIcon succeeds
    // Pictures may also be made from memory, for tests that build their own.
    Picture addPicture(Image image);

    // ---- Kit ----
    std::uint32_t nowMs() override { return now_; }
    void waitMs(std::uint32_t ms, bool pumpMessages) override;
    bool createWindow(int width, int height, int depth, bool windowed, const std::string& title) override;
    void destroyWindow() override;
    void requestClose() override { closed_ = true; }
    bool windowClosed() const override { return closed_; }
    void setFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
    bool isFullScreen() const override { return fullScreen_; }
    int largestWindowScale(int, int) override { return largestScale_; }
    // How many times the game's window the pretended desktop holds (1 unless set).
    void setLargestWindowScale(int scale) { largestScale_ = scale; }
    bool setWindowIcon(const std::string& path) override;
    void presentFrame(bool pauseWhenInactive, bool resetView) override;
    bool isKeyDown(int kitKey) override;
    void waitKeyUp(int kitKey) override;
    int readPointerX() override { return pointerX_; }
    int readPointerY() override { return pointerY_; }
    bool isLeftButtonDown() override { return left_; }
    bool isRightButtonDown() override { return right_; }
    void showSystemCursor() override { cursorVisible_ = true; }
    void hideSystemCursor() override { cursorVisible_ = false; }
    bool saveScreenshot(const std::string& path, ScreenshotFormat format, int width, int height) override;
    Picture loadPicture(const std::string& path) override;
    void freePicture(Picture& picture) override;
    void beginFrame(float offsetX, float offsetY, float angle, float zoom, bool clear) override;
    std::unique_ptr<Sound> createSound() override;

    // Used by the sound objects.
    void record(SoundRecord r) { soundLog_.push_back(std::move(r)); }

protected:
    void drawQuad(const Picture& picture, const SourceRect& source, const Quad& dest, Colour colour,
                  Blend blend) override;
    void drawRect(int left, int top, int right, int bottom, Colour colour, Blend blend) override;
    void drawSegment(float x1, float y1, float x2, float y2, Colour colour) override;
    void mastersChanged() override;

private:
    struct Stored {
        Image image;
        bool smooth = false;
    };
    void advanceTo(std::uint32_t ms);
    void applyDue();
    void apply(const ScriptedInput& event);
    void queue(const WindowEvent& event);
    void dispatchPending(std::size_t most);
    void idle(std::uint32_t ms);
    Point toScreen(Point p) const;
    void keepPresented(bool clearingAll);

    std::uint32_t now_;
    std::uint64_t frames_ = 0;
    std::uint32_t frameEnd_ = 0;
    std::multimap<std::uint32_t, ScriptedInput> byTime_;
    std::multimap<std::uint64_t, ScriptedInput> byFrame_;
    std::deque<WindowEvent> pending_;
    std::uint32_t idleMs_ = 0;  // virtual time waited since the last frame or scripted input
    bool keys_[key::Count] = {};
    int pointerX_ = 0, pointerY_ = 0;
    bool left_ = false, right_ = false;
    bool active_ = true;
    bool closed_ = true;
    bool open_ = false;
    bool fullScreen_ = false;
    int largestScale_ = 1;
    bool cursorVisible_ = true;
    std::string title_;
    Image screen_, presented_, icon_;
    bool presentedPending_ = false;  // the last presented frame is screen_, not copied yet
    RasterView view_;
    std::map<std::uint32_t, Stored> pictures_;
    std::uint32_t nextPicture_ = 1;
    std::vector<SoundRecord> soundLog_;
};

}  // namespace sh
