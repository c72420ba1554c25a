/*
 * The SDL backend of the window system: one borderless window, hidden until its first picture,
 * whose surface receives the shown windows' bitmaps. SDL events become input events handed to the
 * base class's Deliver, and mouse positions are mapped back from window to picture coordinates by
 * the same FitPicture that places the picture, so a click lands where its pixel was drawn. When
 * the picture and the window differ in size, the windows are drawn onto a cached canvas that is
 * then stretched into place. The end of a music title arrives as a registered SDL event, which
 * Handle passes back to SdlSound::TitleEnded.
 */
#include "platform/sdl/SdlWindowSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/PictureFit.h"
#include "platform/Text.h"
#include "platform/Window.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/X11FullScreen.h"

namespace {

// How long the loop sleeps at most, with or without a timer set: a
// termination signal only notes its request, which the loop reads when it
// wakes.
constexpr uint64_t kLongestWaitMs = 100;
constexpr const char* kTitle = "Corvanta";
constexpr int kCentred = SDL_WINDOWPOS_CENTERED;
// A bitmap's pixels as they lie in memory: R, G, B and an unused byte.
constexpr uint32_t kPixelFormat = SDL_PIXELFORMAT_XBGR8888;

// Only Shift and Ctrl are mapped; Alt and every other modifier are dropped.
unsigned ModifierFlags(unsigned mods) {
    unsigned flags = 0;
    if (mods & KMOD_SHIFT)
        flags |= MK_SHIFT;
    if (mods & KMOD_CTRL)
        flags |= MK_CONTROL;
    return flags;
}

// The modifiers come from the keyboard's current state, because a mouse event carries none of its
// own.
unsigned MouseFlags(uint32_t buttons) {
    unsigned flags = ModifierFlags(SDL_GetModState());
    if (buttons & SDL_BUTTON_LMASK)
        flags |= MK_LBUTTON;
    if (buttons & SDL_BUTTON_RMASK)
        flags |= MK_RBUTTON;
    if (buttons & SDL_BUTTON_MMASK)
        flags |= MK_MBUTTON;
    return flags;
}

// Buttons other than these three give nullopt, and Handle then drops the press or release.
std::optional<MouseButton> ButtonOf(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

// Hidden until the first picture, so start-up work shows no empty window.
SDL_Window* OpenWindow(const SDL_Rect& place, bool fullScreen) {
    // If AskForFullScreenBeforeMapping returns false, SDL's desktop full screen is set on the
    // window instead.
    SDL_Window* window = SDL_CreateWindow(kTitle, place.x, place.y, place.w, place.h,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS);
    if (window && fullScreen && !AskForFullScreenBeforeMapping(window))
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return window;
}

SDL_Rect SdlRectOf(const Rect& r) { return {r.left, r.top, r.Width(), r.Height()}; }

// Blacks out the parts of the screen beside the placed picture.
void FillBars(SDL_Surface* screen, const Rect& placed) {
    const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
    // Rects here run left, top, right, bottom. For example, a 1920×1080 screen with the picture
    // placed at {240, 0, 1680, 1080} gives empty top and bottom bars, which are skipped, and
    // strips 0–240 and 1680–1920 at the sides.
    const Rect bars[] = {{0, 0, screen->w, placed.top},
                         {0, placed.bottom, screen->w, screen->h},
                         {0, placed.top, placed.left, placed.bottom},
                         {placed.right, placed.top, screen->w, placed.bottom}};
    for (const Rect& bar : bars) {
        if (bar.IsEmpty())
            continue;
        const SDL_Rect r = SdlRectOf(bar);
        SDL_FillRect(screen, &r, black);
    }
}

}  // namespace

std::unique_ptr<SdlWindowSystem> SdlWindowSystem::Create(const Options& options, std::string* error) {
    // Returns nullptr, which becomes the empty unique_ptr. A failure after `system` exists still
    // destroys it, and its destructor quits the video subsystem again.
    auto fail = [&](const char* what) {
        if (error)
            *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    // The window's surface stays in memory rather than becoming a texture
    // of OpenGL, which (a software stack on a virtual display) would cost
    // more start-up time and memory than the whole game.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The backend takes the termination signals itself (TerminationRequests),
    // so that every loop of the program sees them, not only the one that
    // reads SDL's quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail("no display");
    std::unique_ptr<SdlWindowSystem> system(new SdlWindowSystem);
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(0, &screen) != 0)
        return fail("no screen");
    // A zero or negative picture size takes the screen's size.
    int width = options.pictureWidth > 0 ? options.pictureWidth : screen.w;
    int height = options.pictureHeight > 0 ? options.pictureHeight : screen.h;
    system->picture_ = {0, 0, width, height};
    // Full screen opens the window over the display's bounds; otherwise it is centred at the
    // picture's size.
    system->window_ = OpenWindow(options.fullScreen ? screen : SDL_Rect{kCentred, kCentred, width, height},
                                 options.fullScreen);
    if (!system->window_)
        return fail("cannot open the window");
    // The event type is known only at run time, so Handle compares it in its default branch
    // instead of in a case label.
    system->musicEndEvent_ = SDL_RegisterEvents(1);
    system->sound_ = std::make_unique<SdlSound>(system->musicEndEvent_);
    return system;
}

SdlWindowSystem::~SdlWindowSystem() {
    // The sound goes first, while SDL is still initialised, since its destructor shuts down the
    // mixer and the audio subsystem.
    sound_.reset();
    if (hand_)
        SDL_FreeCursor(hand_);
    SDL_FreeSurface(canvas_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint64_t SdlWindowSystem::Now() const { return SDL_GetTicks64(); }

// The hand cursor is made on first use and kept until destruction; if it cannot be made, the
// pointer keeps its current look.
void SdlWindowSystem::OnCursorChange(MouseCursor cursor) {
    if (cursor == MouseCursor::kArrow)
        return SDL_SetCursor(SDL_GetDefaultCursor());
    if (!hand_)
        hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (hand_)
        SDL_SetCursor(hand_);
}

bool SdlWindowSystem::PumpEvents(std::optional<uint64_t> timeoutMs) {
    // The timeout is taken as a wait in milliseconds and capped at 100. For example, a timer due
    // in 250 ms still wakes the loop after 100 ms, so a termination request is seen within that
    // time. This method always returns true, so the SDL loop never ends on its own.
    const uint64_t wait = std::min(timeoutMs.value_or(kLongestWaitMs), kLongestWaitMs);
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(wait)))
        return true;
    Handle(event);
    // After the first event, all queued events are handled before the round goes on.
    while (SDL_PollEvent(&event))
        Handle(event);
    return true;
}

void SdlWindowSystem::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        // The main window's OnClose decides what closing means; without a main window the program
        // quits with 0.
        if (MainWindow())
            MainWindow()->OnClose();
        else
            Quit(0);
        break;
    case SDL_WINDOWEVENT:
        // Any window event, not only uncovering or resizing, causes the next round to show the
        // picture again.
        MarkChanged();
        break;
    case SDL_MOUSEMOTION:
        // The position is kept because wheel events are delivered at the pointer's last known
        // place.
        mouse_ = ToPicture(event.motion.x, event.motion.y);
        Deliver(InputEvent::Move(mouse_, MouseFlags(event.motion.state)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (auto button = ButtonOf(event.button.button)) {
            mouse_ = ToPicture(event.button.x, event.button.y);
            InputEvent input = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Down(mouse_, *button, event.button.clicks)
                                                                 : InputEvent::Up(mouse_, *button);
            // The button flags are read from the current mouse state, not from the event.
            input.flags = MouseFlags(SDL_GetMouseState(nullptr, nullptr));
            Deliver(input);
        }
        break;
    case SDL_MOUSEWHEEL: {
        // The flipped direction is undone, so a given sign always means the same way of scrolling.
        float notches = event.wheel.preciseY;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        InputEvent input = InputEvent::Wheel(mouse_, WheelDeltaOf(notches));
        input.flags = MouseFlags(SDL_GetMouseState(nullptr, nullptr));
        Deliver(input);
        break;
    }
    case SDL_KEYDOWN:
        HandleKey(event);
        break;
    case SDL_TEXTINPUT:
        HandleText(event.text.text);
        break;
    default:
        if (event.type == musicEndEvent_)
            sound_->TitleEnded(event.user.code);
        break;
    }
}

void SdlWindowSystem::HandleKey(const SDL_Event& event) {
    unsigned key = VirtualKeyOf(event.key.keysym.sym);
    // Keys without a virtual key are dropped, together with their control character.
    if (key == 0)
        return;
    const unsigned modifiers = ModifierFlags(event.key.keysym.mod);
    Deliver(InputEvent::KeyDown(key, modifiers));
    // Text input leaves out the characters of these keys; the game wants them.
    if (unsigned character = ControlCharOfKey(key))
        Deliver(InputEvent::Char(character, modifiers));
}

void SdlWindowSystem::HandleText(const char* utf8) {
    const unsigned modifiers = ModifierFlags(SDL_GetModState());
    // The UTF-8 text is converted to code page 1252, and each resulting byte is delivered as one
    // character.
    for (char c : Utf8ToCp1252(utf8))
        Deliver(InputEvent::Char(static_cast<unsigned char>(c), modifiers));
}

std::string SdlWindowSystem::ClipboardText() const {
    // SDL allocates the returned string, so it must be released with SDL_free after conversion.
    char* utf8 = SDL_GetClipboardText();
    if (!utf8)
        return {};
    std::string text = Utf8ToCp1252(utf8);
    SDL_free(utf8);
    return text;
}

void SdlWindowSystem::SetClipboardText(const std::string& cp1252) {
    SDL_SetClipboardText(Cp1252ToUtf8(cp1252).c_str());
}

Point SdlWindowSystem::ToPicture(int windowX, int windowY) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // The fit is computed for the window's current size, so this mapping follows a resize.
    return WindowToPicture({windowX, windowY}, PictureSize(), FitPicture(PictureSize(), {width, height}));
}

// The shown windows go straight onto the screen when the picture has the
// window's size; otherwise onto a canvas of the picture's size, which is
// then scaled smoothly into its place.
bool SdlWindowSystem::Compose() {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen)
        return false;
    const Rect placed = FitPicture(PictureSize(), {screen->w, screen->h});
    FillBars(screen, placed);
    // The picture fills the window exactly, so no scaling is needed.
    if (placed == picture_)
        return CopyWindows(screen);
    SDL_Surface* canvas = CanvasLike(screen);
    if (!canvas || !CopyWindows(canvas))
        return false;
    SDL_Rect target = SdlRectOf(placed);
    // The whole canvas is scaled with linear filtering into the placed rectangle.
    return SDL_SoftStretchLinear(canvas, nullptr, screen, &target) == 0;
}

bool SdlWindowSystem::CopyWindows(SDL_Surface* target) {
    // What no window covers stays black.
    if (shown_.empty() || shown_.front()->WindowRect() != picture_) {
        const SDL_Rect all = SdlRectOf(picture_);
        SDL_FillRect(target, &all, SDL_MapRGB(target->format, 0, 0, 0));
    }
    for (Window* window : shown_) {
        Bitmap& surface = window->Surface();
        if (surface.IsEmpty())
            continue;
        // The SDL surface wraps the bitmap's own pixels in kPixelFormat and is freed right after
        // the blit.
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(surface.Pixels(), surface.Width(), surface.Height(),
                                                                 32, surface.PitchBytes(), kPixelFormat);
        if (!source)
            return false;
        const Rect r = window->WindowRect();
        SDL_Rect at{r.left, r.top, surface.Width(), surface.Height()};
        const bool copied = SDL_BlitSurface(source, nullptr, target, &at) == 0;
        SDL_FreeSurface(source);
        if (!copied)
            return false;
    }
    return true;
}

SDL_Surface* SdlWindowSystem::CanvasLike(const SDL_Surface* screen) {
    // The cached canvas is rebuilt whenever the screen's pixel format or the picture's size no
    // longer matches it.
    if (canvas_ && (canvas_->format->format != screen->format->format || canvas_->w != picture_.Width() ||
                    canvas_->h != picture_.Height())) {
        SDL_FreeSurface(canvas_);
        canvas_ = nullptr;
    }
    if (!canvas_)
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, picture_.Width(), picture_.Height(), 32, screen->format->format);
    return canvas_;
}

void SdlWindowSystem::Present(const std::vector<Window*>& windows) {
    // The list is kept so that ReadScreen can compose the same windows again; OnForget removes a
    // window from it before that window goes away.
    shown_ = windows;
    // A picture put into a window that is not on the screen yet is lost.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN)
        SDL_ShowWindow(window_);
    if (Compose())
        SDL_UpdateWindowSurface(window_);
}

void SdlWindowSystem::OnForget(Window& window) { std::erase(shown_, &window); }

bool SdlWindowSystem::ReadScreen(Bitmap& screen) {
    if (!Compose())
        return false;
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // The bitmap takes the window surface's size, so it includes the bars as well as the picture.
    screen.Create(surface->w, surface->h);
    if (screen.IsEmpty())
        return false;
    const bool ok = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                      surface->pitch, kPixelFormat, screen.Pixels(), screen.PitchBytes()) == 0;
    // The composed picture is also shown, so the screen matches what was read.
    SDL_UpdateWindowSurface(window_);
    // Each pixel is masked with kColourMask after the conversion.
    for (int y = 0; y < screen.Height(); ++y)
        for (uint32_t* p = screen.Row(y); p != screen.Row(y) + screen.Width(); ++p)
            *p &= kColourMask;
    return ok;
}
