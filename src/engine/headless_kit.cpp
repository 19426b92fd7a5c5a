/*
 * Runs the engine with no window system: frames are drawn into a memory image, time is a counter,
 * and input comes from a script keyed by time or by frame number. Script entries that fall due
 * change the polled state (keys, buttons, pointer) at once and also queue window events. The queue
 * is handed to dispatchEvent when a frame is presented or a wait pumps messages. Waits and
 * presented frames move the clock, which in turn makes timed entries due. createWindow comes
 * before pictures and drawing, as it sizes the buffer and opens the kit to addPicture.
 */
#include "engine/headless_kit.h"

#include <cstdio>
#include <utility>

#include "engine/picture_io.h"
#include "engine/raster.h"
#include "engine/text_input.h"

namespace sh {

namespace {

// A scripted user never holds a key or button for ever: after this much virtual time of waiting
// with nothing left in the timed script, everything held is let go, so a wait-for-release loop
// always ends.
constexpr std::uint32_t kLetGoAfterMs = 10000;
constexpr std::uint32_t kWaitStepMs = 10;
// The least virtual time between the ends of two frames, about 71 frames a second.
constexpr std::uint32_t kFrameMs = 14;

}  // namespace

std::unique_ptr<Sound> makeHeadlessSound(HeadlessKit& kit);  // headless_sound.cpp

// frameEnd_ starts level with the clock so that the first frame is paced too: with startMs 5000,
// an immediate presentFrame ends at 5014.
HeadlessKit::HeadlessKit(std::string gameFolder, std::uint32_t startMs) : now_(startMs), frameEnd_(startMs) {
    setGameFolder(std::move(gameFolder));
}

HeadlessKit::~HeadlessKit() = default;

void HeadlessKit::atTime(std::uint32_t ms, ScriptedInput event) { byTime_.emplace(ms, std::move(event)); }

// The count goes up before due entries are applied, so an entry for frame 1 takes effect inside
// the first presentFrame. Entries with the same mark keep the order they were added in.
void HeadlessKit::atFrame(std::uint64_t frame, ScriptedInput event) { byFrame_.emplace(frame, std::move(event)); }

void HeadlessKit::queue(const WindowEvent& event) {
    // Only the latest pointer position matters; keep one pending move.
    if (event.kind == WindowEvent::PointerMoved && !pending_.empty() &&
        pending_.back().kind == WindowEvent::PointerMoved) {
        // Merging stops at other events: move, move, LeftDown, move leaves the second move, the
        // press and the last move, so the press keeps its place between them.
        pending_.back() = event;
        return;
    }
    pending_.push_back(event);
}

// Key and text cases queue their own events and return; the others share the queue call at the
// end, where cases that set no kind send the event with its default one.
void HeadlessKit::apply(const ScriptedInput& e) {
    idleMs_ = 0;
    WindowEvent w;
    w.x = pointerX_;
    w.y = pointerY_;
    switch (e.kind) {
        case ScriptedInput::PointerMove:
            pointerX_ = w.x = e.x;
            pointerY_ = w.y = e.y;
            w.kind = WindowEvent::PointerMoved;
            break;
        case ScriptedInput::LeftDown:
            left_ = true;
            w.kind = WindowEvent::LeftDown;
            break;
        case ScriptedInput::LeftUp:
            left_ = false;
            w.kind = WindowEvent::LeftUp;
            break;
        case ScriptedInput::RightDown: right_ = true; break;
        case ScriptedInput::RightUp: right_ = false; break;
        case ScriptedInput::KeyDown:
        case ScriptedInput::KeyUp: {
            const bool down = e.kind == ScriptedInput::KeyDown;
            // A key number outside the table changes no polled state, but its event is still
            // queued.
            if (e.key > 0 && e.key < key::Count) keys_[e.key] = down;
            w.kind = down ? WindowEvent::KeyDown : WindowEvent::KeyUp;
            w.key = e.key;
            queue(w);
            // The window system types Backspace and Return as characters too, after the key press.
            if (down && (e.key == key::Backspace || e.key == key::Enter)) {
                w.kind = WindowEvent::Character;
                w.character = e.key == key::Backspace ? kCharBackspace : kCharReturn;
                w.key = 0;
                queue(w);
            }
            return;
        }
        case ScriptedInput::Text:
            for (const char c : utf8ToLatin1(e.text)) {
                w.kind = WindowEvent::Character;
                // The cast keeps Latin-1 characters above 127 positive where char is signed: 0xE9
                // arrives as 233, not -23.
                w.character = static_cast<unsigned char>(c);
                queue(w);
            }
            return;
        case ScriptedInput::Deactivate: active_ = false; break;
        case ScriptedInput::Activate: active_ = true; break;
        case ScriptedInput::Close: closed_ = true; break;
        case ScriptedInput::FullScreenKey: requestFullScreenToggle(); break;
    }
    queue(w);
}

void HeadlessKit::applyDue() {
    while (!byTime_.empty() && byTime_.begin()->first <= now_) {
        // Copied because the erase destroys the stored entry; erasing before apply also means the
        // entry can't be found due a second time.
        const ScriptedInput e = byTime_.begin()->second;
        byTime_.erase(byTime_.begin());
        apply(e);
    }
    while (!byFrame_.empty() && byFrame_.begin()->first <= frames_) {
        const ScriptedInput e = byFrame_.begin()->second;
        byFrame_.erase(byFrame_.begin());
        apply(e);
    }
}

// Stops at each timed mark on the way, so an entry is applied with the clock at its own time:
// going from 100 to 110 with an entry at 105 applies it at 105. The signed difference ignores a
// target already passed, so the clock isn't turned back.
void HeadlessKit::advanceTo(std::uint32_t ms) {
    while (!byTime_.empty() && byTime_.begin()->first <= ms) {
        if (byTime_.begin()->first > now_) now_ = byTime_.begin()->first;
        applyDue();
    }
    if (static_cast<std::int32_t>(ms - now_) > 0) now_ = ms;
    applyDue();
}

// Callers pass the queue length at entry, so events queued by a handler wait for a later call. The
// event is popped before dispatch, so a handler that pumps messages itself doesn't get it again.
void HeadlessKit::dispatchPending(std::size_t most) {
    for (std::size_t i = 0; i < most && !pending_.empty(); ++i) {
        const WindowEvent e = pending_.front();
        pending_.pop_front();
        dispatchEvent(e);
    }
}

void HeadlessKit::idle(std::uint32_t ms) {
    advanceTo(now_ + ms);
    idleMs_ += ms;
    // Entries waiting for a frame number don't hold this off, since waiting alone doesn't present
    // frames. Letting go changes just the polled state; no release event is queued.
    if (idleMs_ < kLetGoAfterMs || !byTime_.empty()) return;
    bool held = left_ || right_;
    for (bool& k : keys_) held = held || k, k = false;
    if (held) std::fprintf(stderr, "headless kit: script over while waiting with a key or button held; letting go\n");
    left_ = right_ = false;
    idleMs_ = 0;
}

void HeadlessKit::waitMs(std::uint32_t ms, bool pumpMessages) {
    idle(ms);
    if (pumpMessages) dispatchPending(pending_.size());
}

// Applies what is due but leaves the clock alone, so a loop polling this must also wait or present
// frames for a scripted release to arrive.
bool HeadlessKit::isKeyDown(int kitKey) {
    applyDue();
    return kitKey > 0 && kitKey < key::Count && keys_[kitKey];
}

void HeadlessKit::waitKeyUp(int kitKey) {
    while (isKeyDown(kitKey)) {
        std::uint32_t step = kWaitStepMs;
        // Shortens the step to land on the next mark: at 100 with a release at 103 it waits 3 ms,
        // so the wait doesn't overshoot the release.
        if (!byTime_.empty() && byTime_.begin()->first > now_) step = std::min(step, byTime_.begin()->first - now_);
        idle(step);
    }
}

bool HeadlessKit::createWindow(int width, int height, int /*depth*/, bool windowed, const std::string& title) {
    // Refused before anything is changed, so a failed call leaves the earlier window state as it
    // was.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return false;
    screen_ = Image(width, height);
    clearImage(screen_, clearColour());
    presented_ = screen_;
    presentedPending_ = false;
    setWindowSize(width, height);
    fullScreen_ = !windowed;
    title_ = title;
    open_ = true;
    closed_ = false;
    return true;
}

bool HeadlessKit::setWindowIcon(const std::string& path) {
    if (!open_) return false;
    auto image = loadPictureFile(path);
    if (!image) return false;
    icon_ = std::move(*image);
    return true;
}

// The frame buffers are kept, so the last picture can still be read afterwards. Picture numbers
// aren't restarted either, so an old handle can't match a picture loaded later.
void HeadlessKit::destroyWindow() {
    cursorVisible_ = true;
    icon_ = {};
    pictures_.clear();
    open_ = false;
    closed_ = true;
    pending_.clear();
    setWindowSize(0, 0);
}

void HeadlessKit::presentFrame(bool pauseWhenInactive, bool resetView) {
    const std::uint32_t entry = now_;
    // Marked before handlers run, because they may draw, and the first draw must then save this
    // frame.
    if (open_) presentedPending_ = true;
    if (resetView) this->resetView();
    ++frames_;
    idleMs_ = 0;
    applyDue();
    dispatchPending(pending_.size());
    // With the last frame ended at 100, entry at 105 moves the clock to 114, while entry at 120
    // adds nothing. Input falling due in this step is queued after the dispatch above, so it
    // normally waits for the next one.
    if (entry - frameEnd_ <= kFrameMs) advanceTo(frameEnd_ + kFrameMs);
    frameEnd_ = now_;
    if (!pauseWhenInactive) return;
    // No frames pass while paused, so the clock jumps from one timed entry to the next until one
    // activates or closes the window; with none left it returns rather than loop for ever.
    while (!active_ && !closed_) {
        if (byTime_.empty()) {
            std::fprintf(stderr, "headless kit: window left in the background with nothing to bring it back\n");
            return;
        }
        advanceTo(byTime_.begin()->first);
        dispatchPending(pending_.size());
    }
}

Picture HeadlessKit::addPicture(Image image) {
    if (!open_ || image.empty()) return {};
    const std::uint32_t id = nextPicture_++;
    Picture handle{id, image.width, image.height};
    // The smoothing setting is fixed here; changing it later affects only pictures added
    // afterwards.
    pictures_[id] = Stored{std::move(image), smoothing()};
    return handle;
}

Picture HeadlessKit::loadPicture(const std::string& path) {
    if (!open_) {
        std::fprintf(stderr, "headless kit: %s: no window to load the picture into\n", path.c_str());
        return {};
    }
    auto image = loadPictureFile(path);
    if (!image) return {};
    return addPicture(std::move(*image));
}

void HeadlessKit::freePicture(Picture& picture) {
    pictures_.erase(picture.id);
    picture = {};
}

// The presented frame is copied only when the buffer is about to change, and not at all when
// the change is a clear of the whole buffer: then the two buffers swap and the old one is cleared.
void HeadlessKit::keepPresented(bool clearingAll) {
    if (!presentedPending_) return;
    presentedPending_ = false;
    // The swap leaves an older frame in screen_, which is right only because beginFrame clears the
    // whole buffer straight after. Differing sizes fall back to a copy.
    if (clearingAll && presented_.width == screen_.width && presented_.height == screen_.height)
        std::swap(presented_, screen_);
    else
        presented_ = screen_;
}

void HeadlessKit::beginFrame(float offsetX, float offsetY, float angle, float zoom, bool clear) {
    view_ = {offsetX, offsetY, angle, zoom};
    // Without a clear nothing is saved yet; the first draw call does that through keepPresented.
    if (!clear) return;
    keepPresented(true);
    clearImage(screen_, clearColour());
}

Point HeadlessKit::toScreen(Point p) const { return view_.apply(p); }

void HeadlessKit::drawQuad(const Picture& picture, const SourceRect& source, const Quad& dest, Colour colour,
                           Blend blend) {
    // Looked up first, so a freed or unknown picture draws nothing and costs no frame copy.
    const auto found = pictures_.find(picture.id);
    if (found == pictures_.end()) return;
    keepPresented(false);
    Quad q = dest;
    for (Point& p : q.corner) p = toScreen(p);
    rasterQuad(screen_, &found->second.image, found->second.smooth, source, q, colour, blend);
}

void HeadlessKit::drawRect(int left, int top, int right, int bottom, Colour colour, Blend blend) {
    keepPresented(false);
    rasterViewRect(screen_, view_, left, top, right, bottom, colour, blend);
}

void HeadlessKit::drawSegment(float x1, float y1, float x2, float y2, Colour colour) {
    keepPresented(false);
    const Point a = toScreen({x1, y1}), b = toScreen({x2, y2});
    rasterLine(screen_, a.x, a.y, b.x, b.y, colour);
}

bool HeadlessKit::saveScreenshot(const std::string& path, ScreenshotFormat format, int width, int height) {
    if (!open_) return false;
    // The buffer keeps the last frame shown until something is drawn over it.
    const Image& shown = screen_;
    // Scaled only when both sizes are positive and differ from the buffer; a zero in either keeps
    // the frame's own size.
    if (width > 0 && height > 0 && (width != shown.width || height != shown.height))
        return writePictureFile(scaleNearest(shown, width, height), path, format);
    return writePictureFile(shown, path, format);
}

// Logs both levels together, whichever of them changed.
void HeadlessKit::mastersChanged() {
    SoundRecord r;
    r.kind = SoundRecord::Masters;
    r.musicMaster = musicMaster();
    r.effectsMaster = effectsMaster();
    record(r);
}

std::unique_ptr<Sound> HeadlessKit::createSound() { return makeHeadlessSound(*this); }

}  // namespace sh
