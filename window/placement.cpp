#include "window/placement.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#if defined(TOVRANE_X11) && QT_CONFIG(xcb)
#define TOVRANE_X11_FRAME 1
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <QAbstractNativeEventFilter>
#include <QPointer>

#include <xcb/xcb.h>
#endif

namespace tovrane {

namespace {

// What a window manager usually draws around a sizeable window: a 4 px border and a 19 px
// caption. Used only until the window system tells the real frame.
const QMarginsF kUsualFrame(4, 23, 4, 4);

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// One side: the size that fits and the place that centres the frame, kept inside the area.
struct Span {
    int start;
    int length;
};

Span CentredSpan(qreal area_start, qreal area_length, qreal before, qreal after, int wanted,
                 qreal pixel) {
    const qreal room = area_length - before - after;
    int length = wanted;
    if (wanted > room)
        length = std::max(1, static_cast<int>(std::floor(room - pixel)));
    const qreal ideal = area_start + (area_length - (length + before + after)) / 2 + before;
    const int lowest = static_cast<int>(std::ceil(area_start + before));
    const int highest = static_cast<int>(std::floor(area_start + area_length - after - length));
    int start = static_cast<int>(std::lround(ideal));
    // An area too small even for the frame: its top left wins, so the caption shows.
    start = std::max(std::min(start, highest), lowest);
    return {start, length};
}

} // namespace

QRect CentredInside(const QRectF& available, const QMarginsF& frame, QSize wanted, qreal pixel) {
    const Span across = CentredSpan(available.x(), available.width(), frame.left(), frame.right(),
                                    wanted.width(), pixel);
    const Span down = CentredSpan(available.y(), available.height(), frame.top(), frame.bottom(),
                                  wanted.height(), pixel);
    return {across.start, down.start, across.length, down.length};
}

#ifdef TOVRANE_X11_FRAME

// Asks the window manager for the frame it will draw around the window, reads it from the
// window's _NET_FRAME_EXTENTS, and calls back once when it first changes.
class TPlacement::FrameQuery final : public QAbstractNativeEventFilter {
  public:
    // Nothing when the program does not run on X11.
    static std::unique_ptr<FrameQuery> Ask(QWidget& window) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr || x11->connection() == nullptr)
            return nullptr;
        return std::unique_ptr<FrameQuery>(new FrameQuery(window, *x11->connection()));
    }

    ~FrameQuery() override { StopWatching(); }
    FrameQuery(const FrameQuery&) = delete;
    FrameQuery& operator=(const FrameQuery&) = delete;

    // The frame in device pixels, once the window manager has said it.
    std::optional<QMarginsF> Extents() const {
        if (extents_ == XCB_ATOM_NONE)
            return std::nullopt;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            &connection_,
            xcb_get_property(&connection_, 0, window_, extents_, XCB_ATOM_CARDINAL, 0, 4), nullptr);
        if (reply == nullptr)
            return std::nullopt;
        std::optional<QMarginsF> frame;
        if (reply->format == 32 && reply->type == XCB_ATOM_CARDINAL &&
            xcb_get_property_value_length(reply) == 16) {
            const auto* side = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            // Left, right, top, bottom.
            frame = QMarginsF(side[0], side[2], side[1], side[3]);
        }
        std::free(reply);
        return frame;
    }

    // Calls `known` once, from the event loop, when the window manager next sets the frame.
    void WatchOnce(QWidget& context, std::function<void()> known) {
        known_ = std::move(known);
        context_ = &context;
        if (!watching_)
            QCoreApplication::instance()->installNativeEventFilter(this);
        watching_ = true;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window != window_ || change->atom != extents_ ||
            change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        StopWatching();
        // Qt has yet to see the event; the window is placed after it has.
        if (context_ != nullptr && known_)
            QMetaObject::invokeMethod(context_, std::move(known_), Qt::QueuedConnection);
        return false;
    }

  private:
    FrameQuery(QWidget& window, xcb_connection_t& connection)
        : connection_(connection), window_(static_cast<xcb_window_t>(window.winId())) {
        const auto ask = Intern("_NET_REQUEST_FRAME_EXTENTS");
        const auto extents = Intern("_NET_FRAME_EXTENTS");
        const xcb_atom_t request = Reply(ask);
        extents_ = Reply(extents);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(&connection_)).data;
        if (request == XCB_ATOM_NONE || extents_ == XCB_ATOM_NONE || screen == nullptr)
            return;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window_;
        message.type = request;
        xcb_send_event(&connection_, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(&connection_);
    }

    xcb_intern_atom_cookie_t Intern(const char* name) {
        return xcb_intern_atom(&connection_, 0, static_cast<std::uint16_t>(std::strlen(name)),
                               name);
    }

    xcb_atom_t Reply(xcb_intern_atom_cookie_t cookie) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(&connection_, cookie, nullptr);
        if (reply == nullptr)
            return XCB_ATOM_NONE;
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    void StopWatching() {
        if (watching_)
            QCoreApplication::instance()->removeNativeEventFilter(this);
        watching_ = false;
    }

    xcb_connection_t& connection_;
    xcb_window_t window_;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
    bool watching_ = false;
    QPointer<QWidget> context_;
    std::function<void()> known_;
};

#else

class TPlacement::FrameQuery {};

#endif

TPlacement::TPlacement(QWidget& window, QSize wanted) : window_(window), wanted_(wanted) {
    window_.resize(wanted_);
#ifdef TOVRANE_X11_FRAME
    // The window exists from here on, so the window manager can work out its frame while
    // the rest of the window is built.
    query_ = FrameQuery::Ask(window_);
#endif
}

TPlacement::~TPlacement() = default;

QRect TPlacement::Inside(const QMarginsF& frame) const {
    const QScreen* screen = window_.screen();
    if (screen == nullptr)
        return {window_.pos(), wanted_};
    const qreal ratio = window_.devicePixelRatioF();
    return CentredInside(QRectF(screen->availableGeometry()), frame, wanted_, 1 / ratio);
}

void TPlacement::Place() {
    const qreal ratio = window_.devicePixelRatioF();
    QMarginsF frame = kUsualFrame;
    bool frame_known = false;
#ifdef TOVRANE_X11_FRAME
    if (query_) {
        if (const std::optional<QMarginsF> extents = query_->Extents()) {
            frame = *extents / ratio;
            frame_known = true;
        }
    }
#endif
    if (!frame_known && query_ == nullptr) {
        // Windows knows the frame as soon as the window exists.
        if (const QWindow* handle = window_.windowHandle();
            handle != nullptr && !handle->frameMargins().isNull()) {
            frame = QMarginsF(handle->frameMargins());
            frame_known = true;
        }
    }

    const QRect inside = Inside(frame);
    if (OnWayland()) {
        window_.resize(inside.size());
        return;
    }
    // The inside's place, not the frame's: the window manager keeps it where it is asked.
    window_.setGeometry(inside);

#ifdef TOVRANE_X11_FRAME
    if (query_ && !frame_known) {
        query_->WatchOnce(window_, [this, ratio] {
            if (const std::optional<QMarginsF> extents = query_->Extents()) {
                const QRect corrected = Inside(*extents / ratio);
                if (corrected != window_.geometry())
                    window_.setGeometry(corrected);
            }
        });
    }
#else
    (void)ratio;
#endif
}

} // namespace tovrane
