/*
 * Tests the message box that InstallMessageBox puts behind runtime::message. It checks how request
 * text fills the five lines, how a button mask or "|"-separated captions become buttons, which
 * button is the default, and what each way of closing returns. Each test registers a watcher with
 * watch_message_boxes; the watcher is called with the shown box, records it through seen() and
 * answers it. TearDown clears the watcher before RemoveMessageBox. Without a watcher, or after
 * removal, message writes the text to standard error and returns 1 without showing a box.
 */
#include "dialogs/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "runtime/text_codec.h"
#include "tests/dialogs/language_test_support.h"

namespace {

using dialogs::MessageBoxWindow;
using runtime::MessageRequest;

struct SeenButton {
    std::string caption;
    bool enabled = true;
    bool operator==(const SeenButton&) const = default;
};

struct SeenBox {
    std::vector<std::string> lines;
    std::vector<SeenButton> buttons;
    std::string default_caption;
};

// Converts the shown texts to Windows-1252 so expected values can be plain byte strings; lines are
// numbered 1 to 5.
SeenBox seen(const MessageBoxWindow& box) {
    SeenBox result;
    for (int i = 1; i <= 5; ++i) result.lines.push_back(runtime::to_1252(box.line(i)));
    for (const QPushButton* button : box.buttons())
        result.buttons.push_back({runtime::to_1252(button->text()), button->isEnabled()});
    result.default_caption = runtime::to_1252(box.default_button()->text());
    return result;
}

// How a case ends the box: a button by its result, the Enter key (the
// default button), Esc or the close box.
enum class Answer { Press, Enter, Escape, Close };

// The result is only used by Press; Enter, Escape and Close ignore it.
void answer(MessageBoxWindow& box, Answer how, int result) {
    switch (how) {
        case Answer::Press:
            box.press(result);
            return;
        case Answer::Enter:
            QTest::keyClick(&box, Qt::Key_Return);
            return;
        case Answer::Escape:
            QTest::keyClick(&box, Qt::Key_Escape);
            return;
        case Answer::Close:
            box.close();
            return;
    }
}

class MessageBoxTest : public testing::Test {
  protected:
    void SetUp() override {
        language_.InitLanguages(true);
        language_.SelectLanguage(2);
        dialogs::InstallMessageBox(language_, false);
    }
    void TearDown() override {
        dialogs::watch_message_boxes({});
        dialogs::RemoveMessageBox();
    }

    // Shows the request through the runtime's message call; the watcher
    // records the box and answers it.
    int ask(const MessageRequest& request, Answer how, int press, SeenBox* box_seen = nullptr) {
        // Each call replaces the watcher; box_seen is filled before message returns, because the
        // watcher answers the box.
        dialogs::watch_message_boxes([&](MessageBoxWindow& box) {
            if (box_seen != nullptr) *box_seen = seen(box);
            answer(box, how, press);
        });
        return runtime::message(request);
    }

    dialogs::testing::LanguageHarness harness_;
    dialogs::LanguageModule language_{harness_.make()};
};

struct BoxCase {
    const char* name;
    MessageRequest request;
    std::vector<std::string> lines;
    std::vector<SeenButton> buttons;
    std::string default_caption;
    Answer how;
    int press;
    int result;
};

// buttons is a bit mask (1 Ok, 2 Yes, 4 No, 8 Stop, 16 Try again, 32 Ignore, 64 Cancel, as the
// cases below show), and button_texts instead gives captions whose result is their 1-based
// position.
MessageRequest request(std::string text, int buttons = 0, std::string button_texts = {},
                       int default_button = 0) {
    MessageRequest r;
    r.text = std::move(text);
    r.buttons = buttons;
    r.button_texts = std::move(button_texts);
    r.default_button = default_button;
    return r;
}

std::string spaced_words(std::size_t count) {
    std::string text;
    // Word i is nine copies of letter 'a' + i, joined by blanks: 20 words make 20 × 9 + 19 = 199
    // characters.
    for (std::size_t i = 0; i < count; ++i) text += (i ? " " : "") + std::string(9, 'a' + char(i));
    return text;
}

// One 100-character word with no blank, which stays on a single line.
const std::string kHundred = std::string(50, 'x') + std::string(50, 'y');
const std::string kTwoHundred = spaced_words(20) + "z";
const SeenButton kOk{"&Ok"};

TEST_F(MessageBoxTest, RequestsToTextsButtonsDefaultAndResult) {
    const BoxCase cases[] = {
        {"yes/no",
         request("a|b", 6),
         {"", "a", "b", "", ""},
         {{"&Yes"}, {"&No"}},
         "&Yes",
         Answer::Press,
         4,
         4},
        {"yes/no with No as default",
         request("a|b", 6, {}, 4),
         {"", "a", "b", "", ""},
         {{"&Yes"}, {"&No"}},
         "&No",
         Answer::Enter,
         0,
         4},
        {"100 characters without a blank after 50",
         request(kHundred),
         {"", "", kHundred, "", ""},
         {kOk},
         "&Ok",
         Answer::Enter,
         0,
         1},
        {"200 characters with blanks",
         request(kTwoHundred),
         {"", kTwoHundred.substr(0, 69), kTwoHundred.substr(70, 69), kTwoHundred.substr(140), ""},
         {kOk},
         "&Ok",
         Answer::Press,
         1,
         1},
        {"disabled text button",
         request("t", 0, "A|~B|C"),
         {"", "", "t", "", ""},
         {{"A"}, {"B", false}, {"C"}},
         "A",
         Answer::Press,
         3,
         3},
        {"a default naming the disabled button",
         request("t", 0, "~A|B", 1),
         {"", "", "t", "", ""},
         {{"A", false}, {"B"}},
         "B",
         Answer::Enter,
         0,
         2},
        {"mask 0", request("m", 0), {"", "", "m", "", ""}, {kOk}, "&Ok", Answer::Press, 1, 1},
        {"nine captions",
         request("n", 0, "1|2|3|4|5|6|7|8|9"),
         {"", "", "n", "", ""},
         {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8"}},
         "1",
         Answer::Press,
         8,
         8},
        {"six lines",
         request("1|2|3|4|5|6"),
         {"1", "2", "3", "4", "5"},
         {kOk},
         "&Ok",
         Answer::Escape,
         0,
         64},
        {"CR", request("x\ry"), {"", "x", "y", "", ""}, {kOk}, "&Ok", Answer::Close, 0, 64},
        {"LF", request("x\ny"), {"", "x", "y", "", ""}, {kOk}, "&Ok", Answer::Enter, 0, 1},
        {"all mask buttons",
         request("all", 127, {}, 16),
         {"", "", "all", "", ""},
         {{"&Ok"}, {"&Yes"}, {"&No"}, {"&Stop"}, {"&Try again"}, {"&Ignore"}, {"&Cancel"}},
         "&Try again",
         Answer::Escape,
         0,
         64},
    };
    // SCOPED_TRACE names the failing case in each expectation's report.
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        SeenBox box;
        EXPECT_EQ(ask(c.request, c.how, c.press, &box), c.result);
        EXPECT_EQ(box.lines, c.lines);
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.default_caption, c.default_caption);
    }
}

TEST_F(MessageBoxTest, DisabledButtonCannotEndTheBox) {
    std::vector<int> open_after;
    dialogs::watch_message_boxes([&](MessageBoxWindow& box) {
        box.press(2);
        // Neither press(2) nor a real click on the disabled second button closes the box.
        QTest::mouseClick(box.buttons()[1], Qt::LeftButton);
        open_after.push_back(box.isVisible());
        box.press(3);
    });
    EXPECT_EQ(runtime::message(request("t", 0, "A|~B|C")), 3);
    // The box is still open after both attempts, and the later press(3) returns 3.
    EXPECT_EQ(open_after, std::vector<int>{1});
}

TEST_F(MessageBoxTest, CaptionsFollowTheLanguageOnRefresh) {
    language_.SelectLanguage(3);
    // Installing again with refresh true takes the captions from the German texts now selected.
    dialogs::InstallMessageBox(language_, true);
    SeenBox box;
    ask(request("q", 1 | 2 | 4 | 64), Answer::Escape, 0, &box);
    EXPECT_EQ(box.buttons, (std::vector<SeenButton>{{"&OK"}, {"&Ja"}, {"&Nein"}, {"&Abbrechen"}}));
}

TEST_F(MessageBoxTest, LaidOutWideEnoughCentredAndBesideTheIcon) {
    MessageRequest r = request(std::string(120, 'W') + "|second line", 0, "One|~Two|Three");
    r.icon = runtime::MessageIcon::Warning;
    dialogs::watch_message_boxes([](MessageBoxWindow& box) {
        const QRect icon = box.icon()->geometry();
        for (int i = 1; i <= 5; ++i) {
            const QWidget* line = box.text_line(i);
            // Every text line starts right of the warning icon and is wide enough for its text.
            EXPECT_GE(line->x(), icon.right()) << i;
            EXPECT_LE(line->geometry().right(), box.width()) << i;
            EXPECT_GE(line->width(), box.fontMetrics().horizontalAdvance(box.line(i))) << i;
        }
        const auto& buttons = box.buttons();
        const int left = buttons.front()->x();
        const int right = box.width() - buttons.back()->geometry().right() - 1;
        // The row of buttons is centred within 2 pixels.
        EXPECT_LE(std::abs(left - right), 2);
        for (const QPushButton* button : buttons) {
            EXPECT_GE(button->width(), button->sizeHint().width());
            // Buttons sit below the fifth text line and inside the box.
            EXPECT_GE(button->y(), box.text_line(5)->geometry().bottom());
            EXPECT_LE(button->geometry().bottom(), box.height());
        }
        EXPECT_EQ(box.windowTitle(), QStringLiteral("ReDiZi"));
        EXPECT_TRUE(box.windowFlags().testFlag(Qt::Tool));
        box.press(1);
    });
    EXPECT_EQ(runtime::message(r), 1);
}

TEST_F(MessageBoxTest, ShortLineWithoutIconIsCentredAndTheCaptionIsTheTitle) {
    MessageRequest r = request("Done.");
    r.caption = "Solve";
    dialogs::watch_message_boxes([](MessageBoxWindow& box) {
        EXPECT_EQ(box.icon(), nullptr);
        // Without an icon the single line is centred, and the request's caption becomes the window
        // title.
        EXPECT_TRUE(static_cast<QLabel*>(box.text_line(3))->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Solve"));
        box.press(1);
    });
    runtime::message(r);
}

// A child whose resize handler raises a message, as a broken handler would.
class ResizeComplainer : public QWidget {
  public:
    using QWidget::QWidget;
    int result = 0;

  protected:
    // Shows a message from inside resize handling, with itself as the parent, and keeps the
    // result.
    void resizeEvent(QResizeEvent*) override {
        MessageRequest r;
        r.text = "resized";
        r.parent = this;
        result = runtime::message(r);
    }
};

TEST_F(MessageBoxTest, MessageInAResizeHandlerShowsTheSystemErrorLine) {
    QWidget window;
    auto* child = new ResizeComplainer(&window);
    window.show();
    std::vector<SeenBox> boxes;
    std::vector<bool> with_icon;
    dialogs::watch_message_boxes([&](MessageBoxWindow& box) {
        boxes.push_back(seen(box));
        with_icon.push_back(box.icon() != nullptr);
        box.press(1);
    });
    // Resizing the child runs its handler and so shows the box.
    child->resize(40, 40);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].lines,
              (std::vector<std::string>{"", "", "resized", "",
                                        "!!  SYSTEM  ERROR.   RESTART PROGRAM !!"}));
    EXPECT_EQ(with_icon, std::vector<bool>{true});
    EXPECT_EQ(child->result, 1);
    // The same message outside the handler is an ordinary box.
    boxes.clear();
    QApplication::processEvents();
    runtime::message(request("resized"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].lines[4], "");
}

TEST_F(MessageBoxTest, FromAnotherThreadTheBoxOpensOnTheMainThread) {
    bool on_main_thread = false;
    dialogs::watch_message_boxes([&](MessageBoxWindow& box) {
        on_main_thread = QThread::currentThread() == qApp->thread();
        box.press(4);
    });
    std::atomic<int> result{-1};
    // The worker blocks in message until the box is answered on the main thread.
    std::thread worker([&] { result = runtime::message(request("from a worker", 6)); });
    while (result == -1) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_EQ(result, 4);
    EXPECT_TRUE(on_main_thread);
}

TEST_F(MessageBoxTest, WithoutAWatcherNobodySeesTheScreenSoTheTextGoesToStandardError) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(runtime::message(request("Error creating file:\r\n/x/out.txt")), 1);
    // CR LF in the text becomes a line feed and one line feed ends the output.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error creating file:\n/x/out.txt\n");
    // No box is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MessageBoxTest, RemovedTheStandardBoxAnswersAgain) {
    int boxes = 0;
    dialogs::watch_message_boxes([&](MessageBoxWindow& box) {
        ++boxes;
        box.press(1);
    });
    // Once the box is removed, message no longer calls the watcher and only writes to standard
    // error.
    dialogs::RemoveMessageBox();
    testing::internal::CaptureStderr();
    runtime::message(request("gone"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "gone\n");
    EXPECT_EQ(boxes, 0);
}

// The main window under the box: a button that counts the clicks it gets.
struct MainWindowStandIn {
    QWidget window;
    // Owned by window, which deletes it.
    QPushButton* button = new QPushButton(QStringLiteral("count"), &window);
    int clicks = 0;

    MainWindowStandIn() {
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        // Clicks are only delivered once the window is shown on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Whether a click of the user reaches the window now.
    bool takes_input() {
        const int before = clicks;
        // Through the window system, which refuses windows under a modal one.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&window, button->rect().center()));
        // A click counts only if it arrived and the window is enabled, so a disabled window under
        // a modal box counts as refusing.
        return clicks != before && window.isEnabled();
    }
};

TEST_F(MessageBoxTest, MainWindowIsRefusedWhileOpenAndTakesInputAfterEachWayOut) {
    MainWindowStandIn main;
    for (const Answer how : {Answer::Press, Answer::Enter, Answer::Escape, Answer::Close}) {
        bool during = true;
        dialogs::watch_message_boxes([&](MessageBoxWindow& box) {
            // The test for input runs while the box is open, before it is answered.
            during = main.takes_input();
            answer(box, how, 1);
        });
        MessageRequest r = request("m");
        r.parent = &main.window;
        runtime::message(r);
        EXPECT_FALSE(during) << int(how);
        // Each of the four ways out must give the main window its input back.
        EXPECT_TRUE(main.takes_input()) << int(how);
    }
}

TEST_F(MessageBoxTest, BoxOverAModalWindowOrAnotherBoxLeavesTheMainWindowRefused) {
    MainWindowStandIn main;
    QDialog settings(&main.window);
    std::vector<bool> after_inner;
    int depth = 0;
    dialogs::watch_message_boxes([&](MessageBoxWindow& box) {
        // The watcher is also called for the inner box; depth lets only the outer box open the
        // inner one.
        if (++depth == 1) {
            MessageRequest inner = request("inner");
            inner.parent = &box;
            runtime::message(inner);
            // After the inner box closes, the outer box is still open, so the main window must
            // still refuse input.
            after_inner.push_back(main.takes_input());
        }
        --depth;
        box.press(1);
    });
    // Runs inside settings.exec(), so the box opens over a modal dialog that is already showing.
    QTimer::singleShot(0, &settings, [&] {
        MessageRequest over_settings = request("over the settings window");
        over_settings.parent = &settings;
        runtime::message(over_settings);
        // The settings dialog is still modal, so the main window still refuses input after the box
        // closes.
        after_inner.push_back(main.takes_input());
        settings.accept();
    });
    settings.exec();
    EXPECT_EQ(after_inner, (std::vector<bool>{false, false}));
    // After both the box and the dialog close, the main window takes input again.
    EXPECT_TRUE(main.takes_input());
}

}  // namespace
