#include "platform/form.h"

#include "support/modal_driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

using namespace tlv;
using k = control_kind;

namespace {

constexpr control_spec sample_controls[] = {
    {"fraUnits", k::frame, "Units", 120, 240, 3000, 1500},
    {"optImperial", k::option_button, "Imperial", 150, 300, 1200, 300, "fraUnits"},
    {"optMetric", k::option_button, "Metric", 150, 700, 1200, 300, "fraUnits"},
    {"lblJob", k::label, "Caf\xE9 <b>", 120, 2000, 2000, 255},
    {"txtJob", k::text_box, "1234", 2200, 2000, 1500, 315},
    {"chkAll", k::check_box, "All", 120, 2400, 1500, 255},
    {"cboSize", k::combo_box, "", 120, 2800, 1500, 315},
    {"lstJobs", k::list_box, "", 3300, 240, 2000, 1500},
    {"picShape", k::picture_box, "", 3300, 2000, 2000, 1500},
    {"cmdExit", k::command_button, "E&xit", 1500, 4000, 1215, 495},
    {"tmrBlink", k::timer},
};

struct sample_form : form {
    sample_form(std::string_view name = "frmSample")
        : form(name, "Sample \xE9", 6000, 5000, sample_controls) {}
};

QRect twips_rect(int l, int t, int w, int h) {
    return {twips_to_pixels(l), twips_to_pixels(t), twips_to_pixels(w), twips_to_pixels(h)};
}

} // namespace

TEST(Form, TwipsToPixelsAt96Dpi) {
    if (QGuiApplication::primaryScreen()->logicalDotsPerInch() != 96.0) GTEST_SKIP() << "screen is not 96 dpi";
    struct { int twips; int pixels; } cases[] = {
        {0, 0}, {15, 1}, {1440, 96}, {7, 0}, {8, 1}, {22, 1}, {23, 2}, {-15, -1}, {-8, -1}, {-7, 0}};
    for (auto c : cases) EXPECT_EQ(twips_to_pixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(pixels_to_twips(96), 1440);
    EXPECT_EQ(pixels_to_twips(-1), -15);
}

TEST(Form, ControlsAreBuiltFromTheTable) {
    sample_form f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Sample \u00e9"));
    EXPECT_EQ(f.caption(), "Sample \xE9");
    EXPECT_EQ(f.size(), QSize(twips_to_pixels(6000), twips_to_pixels(5000)));

    EXPECT_EQ(f.frame("fraUnits")->geometry(), twips_rect(120, 240, 3000, 1500));
    EXPECT_EQ(f.frame("fraUnits")->title(), "Units");
    // Inside a container the place is relative to it.
    EXPECT_EQ(f.option("optMetric")->parentWidget(), f.frame("fraUnits"));
    EXPECT_EQ(f.option("optMetric")->geometry(), twips_rect(150, 700, 1200, 300));
    EXPECT_EQ(f.button("cmdExit")->geometry(), twips_rect(1500, 4000, 1215, 495));
    EXPECT_EQ(f.button("cmdExit")->text(), "E&xit");
    EXPECT_EQ(f.label("lblJob")->text(), QString::fromUtf8("Caf\u00e9 <b>"));
    EXPECT_EQ(f.label("lblJob")->textFormat(), Qt::PlainText);
    EXPECT_EQ(f.textbox("txtJob")->text(), "1234");
    EXPECT_EQ(f.checkbox("chkAll")->text(), "All");
    EXPECT_TRUE(f.combo("cboSize")->isEditable());
    EXPECT_NE(f.list("lstJobs"), nullptr);
    EXPECT_NE(f.picture("picShape"), nullptr);
    ASSERT_NE(f.timer("tmrBlink"), nullptr);
    EXPECT_FALSE(f.timer("tmrBlink")->isActive());
    EXPECT_EQ(f.button("cmdExit")->objectName(), "cmdExit");

    // Option buttons of one frame exclude each other.
    f.option("optImperial")->click();
    f.option("optMetric")->click();
    EXPECT_FALSE(f.option("optImperial")->isChecked());
}

TEST(Form, ControlsAreFoundByNameWithoutRegardToCase) {
    sample_form f;
    EXPECT_EQ(f.button("CMDEXIT"), f.button("cmdExit"));
    EXPECT_EQ(f.control("cmdexit"), f.button("cmdExit"));
    EXPECT_EQ(f.button("txtJob"), nullptr); // another kind
    EXPECT_EQ(f.control("cmdNothing"), nullptr);
    EXPECT_EQ(f.control("tmrBlink"), nullptr); // a timer is no widget
    control_kind kind{};
    ASSERT_TRUE(f.kind_of("TMRBLINK", kind));
    EXPECT_EQ(kind, k::timer);
    EXPECT_FALSE(f.kind_of("x", kind));
}

TEST(Form, EventsReachTheirHandlers) {
    sample_form f;
    int clicks = 0, changes = 0, ticks = 0, checks = 0;
    EXPECT_TRUE(f.on_click("cmdExit", [&] { ++clicks; }));
    EXPECT_TRUE(f.on_click("chkAll", [&] { ++checks; }));
    EXPECT_TRUE(f.on_change("txtJob", [&] { ++changes; }));
    EXPECT_TRUE(f.on_timer("tmrBlink", [&] { ++ticks; }));
    EXPECT_FALSE(f.on_click("cmdMissing", [] {}));
    EXPECT_FALSE(f.on_timer("cmdExit", [] {}));
    EXPECT_FALSE(f.on_change("cmdExit", [] {}));

    f.button("cmdExit")->click();
    f.checkbox("chkAll")->click();
    f.textbox("txtJob")->setText("99");
    f.timer("tmrBlink")->start(1);
    QElapsedTimer waited;
    waited.start();
    while (ticks == 0 && waited.elapsed() < 2000) QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_GE(ticks, 1);
}

TEST(Form, RegistryKnowsTheLoadedForms) {
    EXPECT_FALSE(form_loaded("frmBarlst"));
    auto barlst = std::make_unique<sample_form>("frmBarlst");
    sample_form jobs("frmJobs");
    EXPECT_TRUE(form_loaded("FRMBARLST"));
    EXPECT_TRUE(form_loaded("frmbarlst"));
    EXPECT_FALSE(form_loaded("frmBar"));
    ASSERT_EQ(loaded_forms().size(), 2u);
    EXPECT_EQ(loaded_forms()[0], &jobs); // newest first

    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(barlst.get(), &activate);
    EXPECT_EQ(loaded_forms()[0], barlst.get());
    EXPECT_TRUE(loaded_forms()[0]->isWindow());

    barlst.reset();
    EXPECT_FALSE(form_loaded("frmBarlst"));
    EXPECT_EQ(loaded_forms(), std::vector<form*>{&jobs});
}

// A form that asks a question in a modal child form, as screens do.
namespace {
constexpr control_spec ask_controls[] = {
    {"txtAnswer", k::text_box, "", 100, 100, 2000, 300},
    {"cmdOK", k::command_button, "OK", 100, 500, 1000, 400},
};
struct ask_form : form {
    ask_form() : form("frmAsk", "Ask", 3000, 1200, ask_controls) { on_click("cmdOK", [this] { cmdOK_Click(); }); }
    void cmdOK_Click() { hide(); }
};
std::string ask() {
    ask_form f;
    show_modal(f);
    return f.textbox("txtAnswer")->text().toStdString();
}
} // namespace

TEST(Form, ModalDriverActsOnTheFormsShownModally) {
    modal_driver driver;
    driver.expect("FRMASK", [](form& f) {
              EXPECT_TRUE(f.isVisible());
              f.textbox("txtAnswer")->setText("first");
              f.button("cmdOK")->click();
          })
        .expect([](form& f) {
            f.textbox("txtAnswer")->setText("second");
            f.close();
        });
    EXPECT_EQ(ask(), "first");
    EXPECT_EQ(ask(), "second");
    EXPECT_EQ(driver.shown(), (std::vector<std::string>{"frmAsk", "frmAsk"}));
    EXPECT_EQ(driver.remaining(), 0u);
}

TEST(Form, ModalDriverFailsOnFormsNotExpectedOrLeftOpen) {
    {
        modal_driver driver;
        EXPECT_NONFATAL_FAILURE(ask(), "Unexpected modal form frmAsk (\"Ask\")");
    }
    EXPECT_NONFATAL_FAILURE(
        {
            modal_driver driver;
            driver.expect("frmOther", [](form&) {});
            EXPECT_NONFATAL_FAILURE(ask(), "expected next frmOther");
        },
        "Expected modal form frmOther was not shown");
    {
        modal_driver driver([](form&) {});
        EXPECT_NONFATAL_FAILURE(ask(), "Modal form frmAsk (\"Ask\") was left open");
    }
    EXPECT_NONFATAL_FAILURE({ modal_driver driver([](form&) {}); }, "Expected modal form (any) was not shown");
    EXPECT_NONFATAL_FAILURE(ask(), "Unexpected modal form frmAsk"); // the test main's driver
}

TEST(Form, RealModalShowReturnsWhenTheFormIsHiddenOrDestroyed) {
    modal_hook saved = install_modal_hook({});
    {
        ask_form f;
        QTimer::singleShot(20, &f, [&f] {
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.windowModality(), Qt::ApplicationModal);
            f.button("cmdOK")->click();
        });
        show_modal(f);
        EXPECT_FALSE(f.isVisible());
    }
    {
        auto* f = new ask_form;
        QTimer::singleShot(20, [f] { delete f; });
        show_modal(*f);
        EXPECT_FALSE(form_loaded("frmAsk"));
    }
    install_modal_hook(std::move(saved));
}
