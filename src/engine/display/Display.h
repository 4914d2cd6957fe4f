#pragma once

#include "engine/display/PixelRegion.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/input/Touch.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawState.h"
#include "engine/time/Clock.h"

#include <memory>
#include <optional>
#include <span>

namespace skyrowan {

class Painter;
struct StillLayers;
class StatsDisplay;
struct FontRegistry;
class Texture;
class TexturePage;
class TouchProcessor;

/// The running display: the stage with its root, the input that reaches it and the frames drawn of it.
class Display : public EventDispatcher {
public:
    /// Sent at the first step after `start`.
    static constexpr auto ROOT_CREATED = EventName{"rootCreated"};
    /// Sent after a lost context, when render textures are blank.
    static constexpr auto CONTEXT_CREATED = EventName{"contextCreated"};
    /// Sent one step later, when all other textures have their pixels again.
    static constexpr auto TEXTURES_RESTORED = EventName{"texturesRestored"};

    /// The display of the host in use: the one made last, while it lives, or the one that `setInUse` gave since.
    static Display* current();
    /// For a host as it is put in use, or the host before it put back.
    static void setInUse(Display* display);

    /// The fonts registered by name while it is in use (`BitmapFont::registerFont`), which go with it; made when the
    /// first is registered or looked for.
    std::shared_ptr<FontRegistry>& fonts() { return _fonts; }

    Display();
    ~Display() override;
    /// The size of the screen in pixels, which is at first also that of the stage in points.
    void construct(int width, int height);
    void dispose();

    const Ref<Stage>& stage() const { return _stage; }
    const Ref<Sprite>& root() const { return _root; }
    /// A second stage that is drawn above the first and touched before it, even while the display is stopped.
    const Ref<Stage>& overlay() const { return _overlay; }
    /// The part of the screen that the stage fills.
    const Rectangle& viewport() const { return _viewport; }
    void setViewport(const Rectangle& viewport);
    std::string driverInfo() const;

    /// A stopped display freezes the main clock, sends no frame events and takes no input.
    void start();
    void stop();
    bool isStarted() const { return _isStarted; }
    /// A window paces the loops that only change the look of what it shows (`Clock::Pacing`): each is stepped as
    /// often as the motion of its object on the screen needs, measured from one painting of it to the next, and not at
    /// all while nobody can see the object. Off, as in a game that draws nothing, every turn steps everything.
    void setPacesLoops(bool paces) { _pacesLoops = paces; }
    bool pacesLoops() const { return _pacesLoops; }
    /// A display that nobody will ever see, as in a bot's play: a loop that only changes a look is never stepped.
    void setUnseen(bool unseen) { _isUnseen = unseen; }
    bool isUnseen() const { return _isUnseen; }
    /// Whether what the display in use shows may be seen by anybody: false only where it is unseen, and a view may then
    /// leave out what only shows.
    static bool mayBeSeen();
    bool skipUnchangedFrames() const { return _skipUnchangedFrames; }
    void setSkipUnchangedFrames(bool skip) { _skipUnchangedFrames = skip; }

    /// Shows the statistics at the bottom left.
    StatsDisplay& showStats();
    void hideStats();
    /// None until they are first shown.
    const Ref<StatsDisplay>& stats() const { return _stats; }

    /// Drops the GPU context and goes through its restoring, as a phone may at any time.
    void loseContext();
    /// Lets go of the textures of the pictures that nothing on the stage or the overlay draws, such as those of a
    /// screen just taken away, so that they are not held beside those of the next; they are read again when drawn.
    /// Those of `kept`, which the next screen draws as it comes, stay.
    void letGoUnusedTextures(std::span<const Texture* const> kept = {});
    /// The stage and the overlay as they are now, at the screen's size; empty under the null renderer.
    Bitmap snapshot();

    // The rest is for the host.
    /// One step: the frame events, the main clock, and what they made pending.
    void advance(double seconds);
    /// True when `render` would draw something new.
    bool needsRender() const;
    /// True when a step would change nothing that can be seen: nothing runs on the main clock but what only moves an
    /// object off the stage or hidden (an endless tween that calls nobody back, a skeleton's loop), no object on a
    /// running stage listens for frames, and nothing waits to be restored, announced or counted. Time may then pass
    /// without steps.
    bool isAtRest() const;
    /// Seconds over which steps would change nothing that can be seen: infinite at rest, or until the next call due
    /// on the main clock when nothing else runs there.
    double stillFor() const;
    /// Lets time pass without a step, while the display is at rest: the main clock and the touches' times count it,
    /// and what only moves an unseen object stands where it is until the next step.
    void passTime(double seconds);
    /// Draws the screen into `area` of a window of the given size, with black around it. A window that keeps its
    /// pixels from one frame to the next (`windowKeepsPicture`) is given again only the pixels that changed.
    void render(int windowWidth, int windowHeight, const PixelRect& area, bool windowKeepsPicture = false);
    /// Around the pixels of the window that the last frame painted again; the rest it showed as it was.
    const PixelRect& repainted() const { return _repainted; }
    /// The same, as the rectangles that it painted one by one.
    const std::vector<PixelRect>& repaintedParts() const { return _repaintedParts; }
    /// The pixels of the window that the last frame drew into it: all of them, unless the window kept its picture or
    /// still shows the canvas as it is; none when nothing that shows changed, and the window need not be shown again.
    const std::vector<PixelRect>& shownAgain() const { return _shownAgain; }
    /// Of the last frame.
    int drawCalls() const { return _drawCalls; }
    /// For a host whose window lost what it showed, when the window does not keep its picture: the next frame gives
    /// it all of the canvas again.
    void windowLostPicture() { _isCanvasShown = false; }
    /// Gives the screen a new size and sends `Stage::RESIZE`.
    void resize(int width, int height);

    /// Delivers a touch, in pixels of the screen, at once.
    void touch(TouchPhase phase, double x, double y, int touchId = 0);
    /// Ends all touches as cancelled, hovering included.
    void cancelTouches();
    /// Sends a `KeyboardEvent` to the overlay and the stage; true when a listener prevented its default.
    bool key(bool isDown, int keyCode, char32_t character = 0);
    /// True while the pointer is over an object that asks for the hand cursor.
    bool wantsHandCursor() const;

private:
    bool isShowingStats() const;
    void restoreTextures();
    void paintScreen(const std::shared_ptr<TexturePage>& page, const PixelRect& area);
    /// `within` paints the window's kept canvas again there, noting each object's pixels under `painting`.
    /// With `layers`, what the walk leaves out or keeps of the still layers, as their page is shown or made.
    void paintStage(Stage& stage, const std::shared_ptr<TexturePage>& page, const Rectangle& area,
                    const PixelRect* within = nullptr, std::uint64_t painting = 0,
                    std::vector<OpaqueCover>* covers = nullptr, bool isWalkedAgain = false,
                    std::optional<PackedColor> clearsTo = std::nullopt, StillLayers* layers = nullptr);
    void paintChanges(int windowWidth, int windowHeight, const PixelRect& area, bool windowKeepsPicture);
    /// Paints the kept canvas, or the window itself when not `intoCanvas` (or when the window keeps its picture);
    /// `isWalkedAgain` when other parts of the painting follow.
    void paintCanvas(const PixelRect& clip, const PixelRect& area, std::uint64_t painting,
                     std::vector<OpaqueCover>* covers = nullptr, bool intoCanvas = true, bool isWalkedAgain = false);
    /// A changed object's pixels that covers hid, at least in part, the painting that showed them, and its place in
    /// that painting's order.
    struct Hidden {
        PixelRect pixels;
        std::uint64_t order;
    };
    /// Where the changed objects were painted in a painting and may look different now, or when `isPaintedAgain`, how
    /// they were painted differently in that painting; none when that cannot be told. What opaque pictures painted
    /// after an object hid there is left out, and listed in `hidden` when given. It stops as soon as one part holds
    /// all of `window`, since nothing more can then be painted.
    std::optional<PixelRegion> changedPixels(const std::vector<DisplayObject*>& changed, std::uint64_t painting,
                                             bool isPaintedAgain, std::vector<Hidden>* hidden,
                                             const PixelRect& window) const;
    /// What is left of `pixels` where no cover of `covers` that comes after `order`, and that `still` also holds when
    /// given, lies.
    static std::vector<PixelRect> uncovered(const PixelRect& pixels, std::uint64_t order,
                                            const std::vector<OpaqueCover>& covers,
                                            const std::vector<OpaqueCover>* still);
    Point toStage(Point onScreen) const;
    Clock::Pacing pacing(std::int64_t turns) const;
    /// A later part of a painting that an opaque picture of it covers for the most part, as pieces: the one that the
    /// picture covers, where what lies under it is left out, and those around it; else the part itself.
    std::vector<PixelRect> piecesAroundCovers(const PixelRect& part) const;
    /// Sets the pace of the loops of each changed object that `painting` painted by how far the object moved.
    void paceChanged(std::uint64_t painting);
    /// Where a change of the object shows in the order of `painting`: the object itself, or what holds it and is
    /// painted as a whole (through a filter, a mask or a kept painting), or else the nearest holder that was painted.
    const DisplayObject* placeInOrder(const DisplayObject& object, std::uint64_t painting) const;
    /// True when the page of still layers shows what they still are: nothing that changed before their cut shows.
    bool stillLayersHold() const;
    /// After a painting that showed the page: nothing that changed before the cut was painted in the window.
    bool stillLayersShowed(std::uint64_t painting, const PixelRect& window) const;
    /// An object that `painting` placed in the order by itself, that holds no other and that it painted wholly beside
    /// the window; with `layers`, one that those still layers hold.
    bool isBesideWindow(const DisplayObject& object, std::uint64_t painting, const PixelRect& window,
                        std::uint64_t layers) const;
    /// Follows the first of the changed objects in the order of `painting`, and once it has stayed first for a while,
    /// paints everything before it on the page of still layers.
    void keepStillLayers(std::uint64_t painting, const PixelRect& window, const PixelRect& area, bool isWholeWindow);
    void dropStillLayers();

    std::shared_ptr<FontRegistry> _fonts;
    Ref<Stage> _stage;
    Ref<Sprite> _root;
    Ref<Stage> _overlay;
    Ref<StatsDisplay> _stats;
    std::unique_ptr<TouchProcessor> _touches;
    std::unique_ptr<TouchProcessor> _overlayTouches;
    std::unique_ptr<Painter> _painter;
    Rectangle _viewport;
    double _time = 0;
    std::uint64_t _drawnRevision = 0;
    int _drawCalls = 0;
    bool _isStarted = false;
    bool _hasAnnouncedRoot = false;
    bool _isRestoring = false;
    bool _skipUnchangedFrames = true;
    bool _pacesLoops = false;
    bool _isUnseen = false;
    /// Turns taken or passed, which the paced loops keep their steps on.
    std::int64_t _turn = 0;
    double _turnSeconds = 1.0 / 60;
    /// Where each changed object was painted before the frame being painted, while loops are paced.
    std::vector<std::optional<PixelRect>> _changedBefore;
    /// The objects listed as changed for the frame being painted, in a list whose room serves every frame.
    std::vector<DisplayObject*> _changed;
    std::vector<DisplayObject::Vacated> _vacated;
    /// What the window last showed, which a frame paints again only where something changed.
    std::shared_ptr<TexturePage> _canvas;
    PixelRect _canvasArea;
    int _canvasWidth = 0;
    int _canvasHeight = 0;
    std::uint32_t _canvasGeneration = 0;
    std::uint64_t _paintings = 0;
    /// What opaque pictures filled in the last painting and in the one before it, and that one's number.
    std::vector<OpaqueCover> _covers;
    std::vector<OpaqueCover> _lastCovers;
    std::uint64_t _coversPainting = 0;
    /// The painting whose covers `_lastCovers` holds, while the one being painted follows it; else 0.
    std::uint64_t _lastCoversPainting = 0;
    PixelRect _repainted;
    std::vector<PixelRect> _repaintedParts;
    std::vector<PixelRect> _shownAgain;
    /// The window holds the canvas as the last frame left it.
    bool _windowShowsCanvas = false;
    /// A window that does not keep its picture shows the canvas that the last frame copied into it, or the picture
    /// that the last frame painted into it itself.
    bool _isCanvasShown = false;
    /// The canvas holds what the window shows; not after a frame that painted the window itself.
    bool _isCanvasCurrent = true;
    /// The last frames in a row whose changes, or what could not be told, covered the whole window.
    int _wholeFramesInARow = 0;
    /// What a screen whose loops change only part of it paints once of what lies before them in the order of the walk,
    /// its still layers, so that a frame draws that page where its loops were and are, and them over it, rather than
    /// every layer under them (`StillLayers`). The cut is the first object that the page does not hold.
    std::shared_ptr<TexturePage> _stillLayers;
    Weak<DisplayObject> _stillCut;
    std::uint64_t _stillLayersId = 0;
    /// The page is shown in the frame being painted.
    bool _showsStillLayers = false;
    /// The first changed object of the frames since it was first, and how many frames it has stayed so.
    Weak<DisplayObject> _firstChanged;
    int _firstChangedFrames = 0;
    /// How many frames the first changed object must stay first before a page is painted, and how many the page in
    /// use has served.
    int _framesBeforeStillLayers = 8;
    int _stillLayersFrames = 0;
};

} // namespace skyrowan
