// A long session of a careless or hostile player: random and hostile texts typed, pasted
// and composed into the fields, thousands of mouse clicks on the buttons and arrows in
// between, then closing. After every click on a button the whole window is compared with a
// copy of the sheet in memory on which the same operation ran with the same faces (the
// rules themselves are proven on the sheet, and again by the fuzzer); after every other
// step, with what that step may change. So a field the window shows differently from the
// sheet, a field written that should not be, a number that is not plain or a status text
// that is not one of the program's own shows up at the step that caused it. Every Qt
// warning is an error. Under the sanitized build the same run checks memory and leaks.
// Both seeds are printed: a failure names its step and replays the same way.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>

#include "sheet/dice.h"
#include "sheet/number_text.h"
#include "sheet/operations.h"
#include "tests/scripted_dice.h"
#include "tests/window/form_fixture.h"
#include "layout/controls.h"

namespace tovrane::window_test {
namespace {

constexpr std::uint32_t kSeed = 0x50a4;     // the test's own choices
constexpr std::uint64_t kDiceSeed = 0xd1ce; // the program's dice
constexpr int kSteps = 5000;                // random steps after the opening ones
constexpr int kCheckNotesEvery = 500;

// ---------------------------------------------------------------------------------------
// Messages. Any warning or worse from Qt or from the program fails the test, except the
// two that the offscreen platform and a bare test machine print whatever the program does.

std::mutex messages_lock;
std::vector<std::string> messages;
QtMessageHandler previous_handler = nullptr;

bool Harmless(const QString& text) {
    // The offscreen platform has no window manager to pass size hints to.
    if (text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return true;
    // Under Wine, Qt's Windows platform asks for a call Wine does not have (Windows' error
    // 120, "Call not implemented"), which no Windows the program runs on lacks.
    if (text.endsWith(QLatin1String("(Call not implemented.)")))
        return true;
    // A test machine often runs without a per-user runtime folder.
    return text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void RecordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg && !Harmless(text)) {
        const std::lock_guard lock(messages_lock);
        messages.push_back(text.toStdString());
    }
    if (previous_handler != nullptr)
        previous_handler(type, context, text);
}

// ---------------------------------------------------------------------------------------
// What the window has, from its control table: the buttons, the arrows, and the fields the
// player types into with their typing limits.

// The control that shows `field`.
const Control& ControlOf(Field field) {
    for (const Control& row : Controls()) {
        if (row.field == field)
            return row;
    }
    throw std::logic_error("no control shows " + std::string(Info(field).name));
}

std::vector<const Control*> Spins() {
    std::vector<const Control*> spins;
    for (const Control& row : Controls()) {
        if (row.kind == Kind::Spin)
            spins.push_back(&row);
    }
    return spins;
}

// The window's buttons, each with the operation of its name in the list of operations; not
// through the table's own binding, so that a button bound to another operation shows.
std::vector<Operation> Buttons() {
    std::vector<Operation> buttons;
    for (const Control& row : Controls()) {
        if (row.kind != Kind::Button)
            continue;
        const auto* found = std::find_if(
            kOperations.begin(), kOperations.end(),
            [&row](const Operation& operation) { return operation.button == row.name; });
        if (found == kOperations.end())
            throw std::logic_error(std::string(row.name) + " has no operation of its name");
        buttons.push_back(*found);
    }
    return buttons;
}

constexpr std::array<std::int64_t, 6> kEdges{INT32_MAX, INT32_MAX - 1, INT32_MAX - 3,
                                             INT32_MIN, INT32_MIN + 1, INT32_MIN + 3};

std::size_t Index(Field field) {
    return static_cast<std::size_t>(field);
}

std::string Name(Field field) {
    return std::string(Info(field).name);
}

// Every field the player can type into: the numbers, the two dice and the names.
std::vector<Field> TypedFields() {
    std::vector<Field> fields;
    for (const FieldInfo& info : Fields()) {
        if (info.kind == FieldKind::Number || info.kind == FieldKind::Name)
            fields.push_back(info.field);
    }
    return fields;
}

// ---------------------------------------------------------------------------------------
// The sheet's texts, notes aside, as the window shows them.

using Texts = std::array<std::string, kFieldCount>;

std::int64_t Number(const Texts& texts, Field field) {
    return ReadNumber(texts[Index(field)]);
}

void Set(Texts& texts, Field field, std::string text) {
    texts[Index(field)] = std::move(text);
}

// The operation that runs `click`, with the name of its button.
const Operation& OperationOf(void (*click)(TSheet&)) {
    const auto* found = std::find_if(kOperations.begin(), kOperations.end(),
                                     [click](const Operation& o) { return o.click == click; });
    if (found == kOperations.end())
        throw std::logic_error("not a button's operation");
    return *found;
}

// ---------------------------------------------------------------------------------------
// Texts.

QString Repeat(QChar c, qsizetype count) {
    return QString(count, c);
}

QString Digits(std::mt19937& random, qsizetype count) {
    std::uniform_int_distribution<int> digit(0, 9);
    QString text(count, QChar(u'0'));
    for (QChar& c : text)
        c = QChar(u'0' + digit(random));
    return text;
}

// Short texts that a number or a name should survive.
std::vector<QString> HostilePieces() {
    std::vector<QString> pieces = {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("0"),
        QStringLiteral("-0"),
        QStringLiteral("+7"),
        QStringLiteral("   12"),
        QStringLiteral("007"),
        QStringLiteral("2147483647"),
        QStringLiteral("2147483648"),
        QStringLiteral("-2147483648"),
        QStringLiteral("-2147483649"),
        QStringLiteral("99999999999999999999999999"),
        QStringLiteral("-99999999999999999999999999"),
        QStringLiteral("$7FFFFFFF"),
        QStringLiteral("$80000000"),
        QStringLiteral("0x7fffffff"),
        QStringLiteral("0XFFFFFFFFFFFF"),
        QStringLiteral("x1f"),
        QStringLiteral("X"),
        QStringLiteral("$"),
        QStringLiteral("0x"),
        QStringLiteral("-$5"),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("--5"),
        QStringLiteral("+-5"),
        QStringLiteral("- 5"),
        QStringLiteral("5-"),
        QStringLiteral("1e9"),
        QStringLiteral("3.5"),
        QStringLiteral("1,000"),
        QStringLiteral("12 gold"),
        QStringLiteral("\u0663\u0664"), // Arabic-Indic digits
        QStringLiteral("\uff11\uff12"), // full-width digits
        QStringLiteral("\u00e9lan"),    // é
        QStringLiteral("\u00c6r\u00f8sk\u00f8bing"),
        QStringLiteral("\u65e5\u672c\u8a9e"),   // CJK
        QStringLiteral("\uc911\uad6d"),         // Hangul
        QStringLiteral("\U0001F3B2\U0001F3B2"), // emoji
        QStringLiteral("\U0001F468\u200d\U0001F469\u200d\U0001F467"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd 5"),     // Hebrew
        QStringLiteral("\u0645\u0631\u062d\u0628\u0627"), // Arabic
        QStringLiteral("\u202e12"),                       // right-to-left override
        QStringLiteral("e\u0301\u0301\u0301"),            // stacked accents
        QStringLiteral("\t"),
        QStringLiteral("\r"),
        QStringLiteral("\r\n"),
        QStringLiteral("\x1b[31m"),
        QStringLiteral("\x7f"),
        QStringLiteral("\b\b"),
        QStringLiteral("\ufeff7"), // byte-order mark, then a digit
        QStringLiteral("\uffff"),
        QStringLiteral("<b>9</b>"),
        QStringLiteral("%1%n%s"),
        QStringLiteral("&&&"),
    };
    pieces.push_back(QString(QChar(u'\0')) + QStringLiteral("5"));
    pieces.push_back(QStringLiteral("4") + QChar(u'\0') + QStringLiteral("2"));
    pieces.push_back(QString(QChar(0xd800)));                            // lone high surrogate
    pieces.push_back(QString(QChar(0xdc00)) + QStringLiteral("3"));      // lone low surrogate
    pieces.push_back(QStringLiteral("8") + QChar(0xdbff) + QChar(u'9')); // high, then no low
    return pieces;
}

// A megabyte of lines for a notes box: hostile pieces and words, with none of the
// characters that plain text gives back differently (line and paragraph separators,
// carriage returns, non-breaking spaces), so that the box must hold exactly this.
QString Megabyte(std::mt19937& random, const std::vector<QString>& pieces) {
    std::vector<QString> usable;
    for (const QString& piece : pieces) {
        if (!piece.contains(u'\r') && !piece.contains(QChar(0xd800)) &&
            !piece.contains(QChar(0xdc00)) && !piece.contains(QChar(0xdbff)))
            usable.push_back(piece);
    }
    usable.push_back(QStringLiteral("a lantern, 3 gold pieces and a rope"));
    usable.push_back(QStringLiteral("\n"));
    std::uniform_int_distribution<std::size_t> pick(0, usable.size() - 1);
    QString text;
    text.reserve(1'050'000);
    while (text.size() < 1'000'000) {
        text += usable[pick(random)];
        text += u' ';
    }
    return text;
}

std::string Quote(const std::string& text) {
    std::string shown;
    for (unsigned char c : text.substr(0, 40)) {
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            shown += code;
        }
    }
    if (text.size() > 40)
        shown += "... (" + std::to_string(text.size()) + " bytes)";
    return '"' + shown + '"';
}

std::string Quote(const QString& text) {
    return Quote(text.toStdString());
}

// ---------------------------------------------------------------------------------------

class Soak : public FormTest {
  protected:
    void SetUp() override {
        {
            const std::lock_guard lock(messages_lock);
            messages.clear();
        }
        previous_handler = qInstallMessageHandler(RecordMessage);
        FormTest::SetUp();
    }

    void TearDown() override {
        FormTest::TearDown();
        qInstallMessageHandler(previous_handler);
        const std::lock_guard lock(messages_lock);
        for (const std::string& message : messages)
            ADD_FAILURE() << "Qt printed: " << message;
    }

    Texts Snapshot() {
        Texts texts;
        for (const FieldInfo& info : Fields()) {
            if (info.kind != FieldKind::Notes)
                texts[Index(info.field)] = Form().Text(info.field);
        }
        return texts;
    }

    // Ends a step: fails for every field, notes aside, that differs from `expected`, checks
    // the status texts, and lets the window repaint what changed, as the event loop does
    // between two clicks.
    void Compare(const Texts& expected) {
        CheckStatusTexts();
        QCoreApplication::processEvents();
        const Texts now = Snapshot();
        for (const FieldInfo& info : Fields()) {
            const std::size_t i = Index(info.field);
            if (now[i] != expected[i]) {
                ADD_FAILURE() << step_ << ": " << info.name << " shows " << Quote(now[i])
                              << ", expected " << Quote(expected[i]);
            }
        }
    }

    // The texts only the program writes are always one of its own, whatever was typed.
    void CheckStatusTexts() {
        const auto check = [this](Field field, auto&& fits) {
            const std::string text = Form().Text(field);
            if (!text.empty() && !fits(text))
                ADD_FAILURE() << step_ << ": " << Name(field) << " shows " << Quote(text);
        };
        const auto one_of = [](std::vector<std::string_view> allowed) {
            return [allowed = std::move(allowed)](const std::string& text) {
                return std::find(allowed.begin(), allowed.end(), text) != allowed.end();
            };
        };
        const auto decimal = [](const std::string& text) {
            return text == WriteNumber(ReadNumber(text));
        };
        const auto numbered = [](std::string_view head, int low, int high) {
            return [head, low, high](const std::string& text) {
                for (int n = low; n <= high; ++n) {
                    if (text == std::string(head) + std::to_string(n))
                        return true;
                }
                return false;
            };
        };
        check(Field::LabelOutcome,
              one_of({kYouWon, kTie, kYouLost, kYouDefended, kCannotUseLuck, kMaximumDamage,
                      kMinimumDamage, kMinimumInjury, kMaximumInjury}));
        check(Field::LabelLTest, one_of({kLucky, kUnlucky}));
        check(Field::LabelSumDie, numbered("= ", 2, 12));
        check(Field::LabelDbl1, numbered(kYouRolledDouble, 1, 6));
        check(Field::LabelDbl2, numbered(kEnemyRolledDouble, 1, 6));
        check(Field::LabelYAS, decimal);
        check(Field::LabelEAS, decimal);
        check(Field::LabelEAS2, decimal);
    }

    // Scrolls a control into view, as the player would before reaching it.
    template <class Widget = QWidget> Widget& Reach(std::string_view name) {
        auto& widget = Control<Widget>(std::string(name));
        Form().Scroller().ensureWidgetVisible(&widget, 0, 0);
        return widget;
    }

    // Clicks a button, and compares the whole window with a copy of the sheet in memory on
    // which the button's operation ran with the same faces.
    void ClickButton(const Operation& operation) {
        step_ = Step("click " + std::string(operation.button));
        ++clicks_;
        const Texts before = Snapshot();
        MemorySheet copy;
        for (const FieldInfo& info : Fields())
            copy.SetText(info.field, before[Index(info.field)]);
        copy.SetCBoxDbl(Form().CBoxDbl());
        // The faces come from the program's own generator, seeded above; drawn before the
        // click, so that the copy and the window get the same ones, handed out in turn.
        std::array<int, 4> faces{};
        for (int& face : faces)
            face = RollDie();
        std::size_t drawn = 0;
        {
            testing::ScriptedDice dice({faces[0], faces[1], faces[2], faces[3]});
            operation.click(copy);
            drawn = dice.Drawn();
        }
        Texts expected;
        for (const FieldInfo& info : Fields()) {
            if (info.kind != FieldKind::Notes)
                expected[Index(info.field)] = copy.Text(info.field);
        }
        QWidget& widget = Reach(operation.button);
        {
            testing::ScriptedDice dice({faces[0], faces[1], faces[2], faces[3]});
            QTest::mouseClick(&widget, Qt::LeftButton);
            EXPECT_EQ(dice.Drawn(), drawn) << step_;
        }
        Compare(expected);
        CheckNumbersWritten(before);
    }

    // A number field a click changed holds a number the operation worked out, written in
    // plain decimal within the 32-bit range, or a text it copied from another field.
    void CheckNumbersWritten(const Texts& before) {
        const Texts now = Snapshot();
        for (const FieldInfo& info : Fields()) {
            const std::string& text = now[Index(info.field)];
            if (info.kind != FieldKind::Number || text == before[Index(info.field)] ||
                text == WriteNumber(ReadNumber(text)))
                continue;
            if (std::find(before.begin(), before.end(), text) == before.end()) {
                ADD_FAILURE() << step_ << ": " << info.name << " was given " << Quote(text)
                              << ", neither a plain number nor a copy";
            }
        }
    }

    void ClickArrow(const tovrane::Control& spin, bool up) {
        step_ = Step(std::string("click ") + (up ? "up " : "down ") + std::string(spin.name));
        ++clicks_;
        Texts expected = Snapshot();
        const Field field = spin.steps.value();
        const std::int64_t now = Number(expected, field);
        const std::int64_t next =
            std::clamp<std::int64_t>(now + (up ? 1 : -1), spin.spin_min, spin.spin_max);
        if (next != now)
            Set(expected, field, std::to_string(next));
        QWidget& arrows = Reach(spin.name);
        const int y = up ? arrows.height() / 4 : arrows.height() * 3 / 4;
        QTest::mouseClick(&arrows, Qt::LeftButton, {}, QPoint(arrows.width() / 2, y));
        Compare(expected);
    }

    void ClickDoubles() {
        step_ = Step("click CBoxDbl");
        ++clicks_;
        const Texts expected = Snapshot();
        auto& box = Reach<QCheckBox>("CBoxDbl");
        const bool was = box.isChecked();
        QTest::mouseClick(&box, Qt::LeftButton);
        EXPECT_NE(box.isChecked(), was) << step_;
        Compare(expected);
    }

    // Types a text key by key: a printable ASCII character as the key that makes it, a
    // control character as its key (Tab, Return, Escape...) or as a key with no name,
    // and any other character as a key that yields it, as a keyboard layout that has it
    // does. Each key carries its text, as a real key press does.
    static void Keys(QWidget& widget, const QString& text) {
        for (qsizetype i = 0; i < text.size();) {
            const QChar c = text[i];
            const qsizetype length =
                c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
            Qt::Key key = Qt::Key_unknown;
            if (c.unicode() > 0x20 && c.unicode() < 0x7f)
                key = QTest::asciiToKey(static_cast<char>(c.unicode()));
            else if (c == u' ')
                key = Qt::Key_Space;
            else if (c == u'\t')
                key = Qt::Key_Tab;
            else if (c == u'\b')
                key = Qt::Key_Backspace;
            else if (c == u'\r' || c == u'\n')
                key = Qt::Key_Return;
            else if (c == u'\x1b')
                key = Qt::Key_Escape;
            else if (c == u'\x7f')
                key = Qt::Key_Delete;
            QTest::sendKeyEvent(QTest::Click, &widget, key, text.mid(i, length), Qt::NoModifier);
            i += length;
        }
    }

    // Ends a composition with the given text, as an input method does for CJK or emoji.
    static void Compose(QWidget& widget, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&widget, &event);
    }

    // Pastes through the clipboard with Ctrl+V. Huge texts go this way: typing 200,000
    // keys is far too slow, and a paste is how a player gets them in.
    static void Paste(QWidget& widget, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    }

    enum class Way { Keys, Compose, Paste };

    // Where the text goes: over everything, over a stretch selected with the keyboard, or
    // at the end.
    enum class Place { All, Stretch, End };

    // Puts a text into a field with one of the player's ways of editing, then checks
    // that nothing else changed and that the field keeps to its length rule.

    void TypeInto(Field field, const QString& text, Way way, Place place, std::mt19937& random) {
        auto& edit = Reach<QLineEdit>(Info(field).name);
        const char* how = way == Way::Keys ? "type " : way == Way::Compose ? "compose " : "paste ";
        Texts expected = Snapshot();
        const qsizetype before = edit.text().size();
        edit.setFocus();

        std::string where;
        switch (place) {
        case Place::All:
            where = " over all";
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            break;
        case Place::Stretch: {
            const int from = std::uniform_int_distribution<int>(0, 3)(random);
            const int count = std::uniform_int_distribution<int>(1, 4)(random);
            where = " over " + std::to_string(count) + " from " + std::to_string(from);
            QTest::keyClick(&edit, Qt::Key_Home);
            for (int i = 0; i < from; ++i)
                QTest::keyClick(&edit, Qt::Key_Right);
            for (int i = 0; i < count; ++i)
                QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
            break;
        }
        case Place::End:
            where = " at the end";
            QTest::keyClick(&edit, Qt::Key_End);
            break;
        }
        step_ = Step(how + Quote(text) + " into " + Name(field) + where);
        ++texts_;

        switch (way) {
        case Way::Keys:
            if (text.isEmpty())
                QTest::keyClick(&edit, Qt::Key_Delete);
            Keys(edit, text);
            break;
        case Way::Compose:
            Compose(edit, text);
            break;
        case Way::Paste:
            Paste(edit, text);
            break;
        }

        // Only this field may have changed.
        expected[Index(field)] = Form().Text(field);
        Compare(expected);
        const qsizetype after = edit.text().size();
        // A name may keep a longer starting text; typing never makes it longer than its
        // limit. A die field holds no more than its limit.
        const tovrane::Control& row = ControlOf(field);
        if (row.kind == Kind::Name) {
            EXPECT_LE(after, std::max<qsizetype>(row.limit, before)) << step_;
        } else if (row.kind == Kind::Dice) {
            EXPECT_LE(after, row.limit) << step_;
        }
    }

    // Deletes a few characters with Backspace or Delete, or undoes the last edit.
    void Erase(Field field, std::mt19937& random) {
        auto& edit = Reach<QLineEdit>(Info(field).name);
        Texts expected = Snapshot();
        edit.setFocus();
        const int kind = std::uniform_int_distribution<int>(0, 2)(random);
        const int count = std::uniform_int_distribution<int>(1, 5)(random);
        const bool is_name = Info(field).kind == FieldKind::Name;
        if (kind == 2 && !is_name) {
            // A name is not undone here: undo may bring back a starting name longer than
            // the typing limit, which is as it should be, but not what the checks below say.
            step_ = Step("undo in " + Name(field));
            ++texts_;
            QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        } else {
            step_ = Step("erase " + std::to_string(count) + " in " + Name(field));
            ++texts_;
            for (int i = 0; i < count; ++i)
                QTest::keyClick(&edit, kind == 0 ? Qt::Key_Backspace : Qt::Key_Delete);
        }
        expected[Index(field)] = Form().Text(field);
        Compare(expected);
    }

    // Types a line into a notes box somewhere, and keeps what it then holds.
    void TypeNotes(Field field, const QString& text, std::mt19937& random) {
        auto& notes = Reach<QPlainTextEdit>(Info(field).name);
        notes.setFocus();
        const bool start = std::uniform_int_distribution<int>(0, 1)(random) == 0;
        step_ = Step("type " + Quote(text) + " into " + Name(field) +
                     (start ? " at the start" : " at the end"));
        ++texts_;
        const Texts expected = Snapshot();
        QTest::keyClick(&notes, start ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
        Keys(notes, text);
        Compare(expected);
        notes_[field == Field::MemoBackPack ? 0 : 1] = notes.toPlainText();
    }

    void CheckNotes() {
        for (const Field field : {Field::MemoBackPack, Field::MemoNotes}) {
            const QString now = Control<QPlainTextEdit>(Name(field)).toPlainText();
            const QString& kept = notes_[field == Field::MemoBackPack ? 0 : 1];
            EXPECT_GE(now.size(), 1'000'000) << step_ << ": " << Name(field);
            EXPECT_TRUE(now == kept) << step_ << ": " << Name(field) << " changed";
        }
    }

    std::string Step(const std::string& what) {
        return "step " + std::to_string(++count_) + " (" + what + ")";
    }

    std::string step_;
    int count_ = 0;
    int clicks_ = 0;
    int texts_ = 0;
    std::array<QString, 2> notes_;
};

TEST_F(Soak, HostileTextsAndThousandsOfClicksKeepEveryNumberPlainAndCloseCleanly) {
    std::printf("[ SOAK     ] seed %u, dice seed %llu, %d random steps\n", kSeed,
                static_cast<unsigned long long>(kDiceSeed), kSteps);
    RecordProperty("seed", static_cast<int>(kSeed));
    RecordProperty("dice_seed", static_cast<int>(kDiceSeed));
    std::mt19937 random(kSeed);
    // After the first show, which seeds the dice from the clock.
    SeedDice(kDiceSeed);

    const std::vector<QString> pieces = HostilePieces();
    const std::vector<Field> typed = TypedFields();
    const std::vector<Operation> buttons = Buttons();
    const std::vector<const tovrane::Control*> spins = Spins();
    std::vector<Field> numbers;
    for (const Field field : typed) {
        if (Info(field).kind == FieldKind::Number)
            numbers.push_back(field);
    }

    // Opening: a megabyte in each notes box.
    for (const Field field : {Field::MemoBackPack, Field::MemoNotes}) {
        const QString megabyte = Megabyte(random, pieces);
        auto& notes = Reach<QPlainTextEdit>(Info(field).name);
        notes.setFocus();
        step_ = Step("paste a megabyte into " + Name(field));
        ++texts_;
        const Texts expected = Snapshot();
        Paste(notes, megabyte);
        Compare(expected);
        notes_[field == Field::MemoBackPack ? 0 : 1] = notes.toPlainText();
        ASSERT_TRUE(notes_[field == Field::MemoBackPack ? 0 : 1] == megabyte) << step_;
    }
    const std::array<QString, 4> huge = {
        Digits(random, 200'000),
        QStringLiteral("-") + Digits(random, 200'000),
        QStringLiteral("$") + Repeat(u'F', 200'000),
        QStringLiteral(" +") + Digits(random, 100'000) + QStringLiteral("x") +
            Digits(random, 100'000),
    };
    // Each huge text in every number field at once, then every button and every arrow:
    // sums and differences at both ends of the 32-bit range. The buttons that work on what is there
    // go first, the rolls that overwrite it last.
    const std::array opening = {
        BtnLTestClick,      BtnEatClick,    BtnAttackClick,     BtnCombatLuckClick,
        BtnCombatLuckClick, BtnDefendClick, BtnCombatLuckClick, BtnDie1Click,
        BtnDie2Click,       BtnR1Click,     BtnR2Click,         BtnR3Click,
        BtnR4Click,         BtnSkillClick,  BtnStaminaClick,    BtnLuckClick};
    for (const QString& text : huge) {
        for (const Field field : numbers)
            TypeInto(field, text, Way::Paste, Place::All, random);
        for (const auto click : opening)
            ClickButton(OperationOf(click));
        for (const tovrane::Control* spin : spins) {
            ClickArrow(*spin, true);
            ClickArrow(*spin, false);
        }
    }
    // Fights at the ends of the range: won and lost, lucky and not, with the staminas and
    // the damages at either limit.
    const QString top = QString::number(INT32_MAX);
    const QString bottom = QString::number(INT32_MIN);
    for (const QString& stamina : {top, bottom}) {
        for (const QString& damage : {top, bottom}) {
            for (const QString& luck : {top, bottom}) {
                for (const bool win : {true, false}) {
                    using enum Field;
                    for (const Field field : {EditEStam, EditCurStam})
                        TypeInto(field, stamina, Way::Keys, Place::All, random);
                    for (const Field field : {EditYDmg, EditEDmg})
                        TypeInto(field, damage, Way::Keys, Place::All, random);
                    TypeInto(EditCurLuck, luck, Way::Keys, Place::All, random);
                    TypeInto(EditCurSkill, win ? top : bottom, Way::Keys, Place::All, random);
                    for (const Field field : {EditESkill, EditESkill2})
                        TypeInto(field, win ? bottom : top, Way::Keys, Place::All, random);
                    for (const auto click :
                         {BtnAttackClick, BtnCombatLuckClick, BtnDefendClick, BtnCombatLuckClick})
                        ClickButton(OperationOf(click));
                }
            }
        }
    }
    ASSERT_FALSE(HasFailure());

    // Random steps: mostly clicks, with typing in between.
    const auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const auto any = [&random](const auto& list) -> const auto& {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    };
    const auto some_text = [&]() -> QString {
        switch (std::uniform_int_distribution<int>(0, 6)(random)) {
        case 0: // a short plain number, as most players type
            return QString::number(std::uniform_int_distribution<int>(-30, 40)(random));
        case 1: // at or just inside the 32-bit limits, where a sum or a step could wrap
            return QString::number(any(kEdges));
        case 2:
            return Digits(random, std::uniform_int_distribution<int>(1, 30)(random));
        case 3: { // several hostile pieces run together
            QString text;
            for (int n = std::uniform_int_distribution<int>(2, 4)(random); n > 0; --n)
                text += any(pieces);
            return text;
        }
        default:
            return any(pieces);
        }
    };

    const std::array<Place, 4> places = {Place::All, Place::All, Place::Stretch, Place::End};
    for (int i = 0; i < kSteps && !HasFailure(); ++i) {
        const int roll = std::uniform_int_distribution<int>(0, 999)(random);
        if (roll < 600) {
            ClickButton(any(buttons));
        } else if (roll < 800) {
            ClickArrow(*any(spins), chance(50));
        } else if (roll < 810) {
            ClickDoubles();
        } else if (roll < 940) {
            const Way way = chance(60) ? Way::Keys : chance(50) ? Way::Compose : Way::Paste;
            TypeInto(any(typed), some_text(), way, any(places), random);
        } else if (roll < 990) {
            Erase(any(typed), random);
        } else if (roll < 996) {
            TypeInto(any(numbers), any(huge), Way::Paste, any(places), random);
        } else {
            TypeNotes(chance(50) ? Field::MemoBackPack : Field::MemoNotes, some_text(), random);
        }
        if (count_ % kCheckNotesEvery == 0)
            CheckNotes();
    }
    CheckNotes();
    std::printf("[ SOAK     ] %d steps: %d clicks, %d texts typed, pasted or erased\n", count_,
                clicks_, texts_);

    // Closing still ends the program at once and cleanly.
    step_ = "closing";
    QTimer::singleShot(0, &Form(), [this] { Form().close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(Form().isVisible());
}

} // namespace
} // namespace tovrane::window_test
