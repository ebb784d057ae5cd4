// In a browser: the page's element the program runs in is the window's screen, and the
// program brings its fonts and opens its controls to a screen reader from the start.
#include "window/platform.h"

#include <optional>
#include <string>

#include <emscripten/val.h>

#include <QAccessible>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "window/placement.h"

namespace tovrane {

namespace {

using emscripten::val;

// Where Qt keeps the window's elements in the page: in the shadow tree of the element it
// makes inside the program's, away from the page's own styles and ids.
val QtElements() {
    const val document = val::global("document");
    const val host = document.call<val>("getElementById", std::string("qt-shadow-container"));
    if (host.isNull() || host["shadowRoot"].isNull())
        return document;
    return host["shadowRoot"];
}

// The id of a control's element in the page's accessibility tree, as Qt makes it: the object
// names from the window down to the control, joined by dots, a class name standing in for an
// object without one.
QString ElementId(QAccessibleInterface* accessible) {
    QStringList names;
    for (; accessible != nullptr; accessible = accessible->parent()) {
        if (const QObject* object = accessible->object()) {
            names.prepend(object->objectName().isEmpty()
                              ? QString::fromLatin1(object->metaObject()->className())
                              : object->objectName());
        }
    }
    return names.join(QLatin1Char('.'));
}

// What a control shows as text, where it shows any: an edit box's, a label's, a text box's.
std::optional<QString> ShownText(const QObject* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* notes = qobject_cast<const QPlainTextEdit*>(control))
        return notes->toPlainText();
    return std::nullopt;
}

// Brings a control's element up to date with the control: its spoken name, where Qt's tree
// leaves a field unnamed (it names buttons only), and the text it shows, where Qt's tree
// keeps a field's as it was first typed and a label's not at all.
void Sync(QAccessibleInterface* accessible) {
    if (accessible == nullptr || !accessible->isValid())
        return;
    val element = QtElements().call<val>("getElementById", ElementId(accessible).toStdString());
    if (element.isNull())
        return;
    const QString name = accessible->text(QAccessible::Name);
    if (!name.isEmpty())
        element.call<void>("setAttribute", std::string("aria-label"), name.toStdString());
    if (const std::optional<QString> text = ShownText(accessible->object()))
        element.set("value", text->toStdString());
}

// Puts each control's element where the control is drawn now, as Qt does only when the
// element is made: the content scrolls, and a screen reader that lets a finger explore the
// screen finds each control where it shows.
void PlaceElements(QWidget& window) {
    const val elements = QtElements();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (accessible == nullptr)
            continue;
        val element = elements.call<val>("getElementById", ElementId(accessible).toStdString());
        if (element.isNull())
            continue;
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        val style = element["style"];
        style.set("left", std::to_string(at.x()) + "px");
        style.set("top", std::to_string(at.y()) + "px");
        style.set("width", std::to_string(control->width()) + "px");
        style.set("height", std::to_string(control->height()) + "px");
    }
}

void SyncAll(QAccessibleInterface* accessible) {
    Sync(accessible);
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (QAccessibleInterface* child = accessible->child(i))
            SyncAll(child);
    }
}

// Every change a control tells the screen reader goes first to Qt's own handling, which
// makes and updates the control's element, then brings the element up to date.
void Relay(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Relay);
    Sync(event->accessibleInterface());
}

// Places the elements again once the content has moved, at most once per pass of the event
// loop however many moves come together.
class TElementPlacer final : public QObject {
  public:
    explicit TElementPlacer(QWidget& window) : QObject(&window), window_(window) {}

    void Moved() {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                PlaceElements(window_);
            },
            Qt::QueuedConnection);
    }

  protected:
    // The window made larger or smaller moves the content too.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Resize)
            Moved();
        return false;
    }

  private:
    QWidget& window_;
    bool pending_ = false;
};

// Qt offers its tree of elements behind a button a player must find and press first ("Enable
// Screen Reader"); the window presses it as soon as it is shown, so that the controls are
// there for a screen reader from the start, and brings their elements up to date.
class TOpenToScreenReaders final : public QObject {
  public:
    TOpenToScreenReaders(QWidget& window, QScrollArea& scroller)
        : QObject(&window), window_(window), scroller_(scroller) {
        window_.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            // Once Qt has made the window's element in the page, with the button in it.
            QMetaObject::invokeMethod(
                this, [this] { Open(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void Open() {
        const val buttons = QtElements().call<val>(
            "querySelectorAll", std::string("button.hidden-visually-read-by-screen-reader"));
        const int count = buttons["length"].as<int>();
        for (int i = 0; i < count; ++i)
            buttons[i].call<void>("click");
        QAccessible::installUpdateHandler(Relay);
        if (!QAccessible::isActive())
            QAccessible::setActive(true);
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window_))
            SyncAll(accessible);
        auto* placer = new TElementPlacer(window_);
        for (const QScrollBar* bar :
             {scroller_.horizontalScrollBar(), scroller_.verticalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, placer, &TElementPlacer::Moved);
        window_.installEventFilter(placer);
        placer->Moved();
        deleteLater();
    }

    QWidget& window_;
    QScrollArea& scroller_;
};

// Qt for the browser activates the window before it shows it, when none of its controls is
// visible yet, and so gives the focus to the control after the one the window chose. The
// window's choice is given back once it shows.
class TKeepFirstFocus final : public QObject {
  public:
    explicit TKeepFirstFocus(QWidget& window)
        : QObject(&window), window_(window), first_(window.focusWidget()) {
        window_.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            if (first_ != nullptr && window_.focusWidget() != first_)
                first_->setFocus(Qt::ActiveWindowFocusReason);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    QPointer<QWidget> first_;
};

} // namespace

void BringFonts() {
    for (const char* face :
         {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
          ":/fonts/LiberationSans-Italic.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
}

void FitToPlatform(QWidget& window, QScrollArea& scroller) {
    // A finger drags the content as it does a page, and it stops at the content's edges; a
    // tap still presses what it is on.
    QScroller::grabGesture(scroller.viewport(), QScroller::TouchGesture);
    QScrollerProperties properties = QScroller::scroller(scroller.viewport())->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    QScroller::scroller(scroller.viewport())->setScrollerProperties(properties);

    // The page's element may grow or shrink (a phone turned, a browser window resized): the
    // window follows, as large as the sheet wants and the element holds.
    const QSize wanted = window.size();
    const auto fit = [&window, wanted] {
        const QScreen* screen = window.screen();
        if (screen == nullptr)
            return;
        window.setGeometry(CentredInside(QRectF(screen->availableGeometry()), QMarginsF(), wanted,
                                         1 / window.devicePixelRatioF()));
    };
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::availableGeometryChanged, &window, fit);

    new TKeepFirstFocus(window);
    new TOpenToScreenReaders(window, scroller);
}

} // namespace tovrane
