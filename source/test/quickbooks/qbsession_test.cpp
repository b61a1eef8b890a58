// The shared QuickBooks session, the newest supported version, the version of a private
// session's message set and the error report.
#include "quickbooks/qbsession.h"

#include "core/settings.h"
#include "core/state.h"
#include "platform/dialogs.h"
#include "quickbooks/qb_fixture.h"

namespace tlv {

TEST_F(qb_test, the_newest_listed_version_decides_the_2_0_test) {
    // The order is numeric, not textual: 13.0 beats 3.0, although as text "3.0" sorts higher. Only
    // an entry that begins with a digit takes part, so "v9.0" loses to "2.0", and a list of
    // lettered entries alone gives an empty answer, the same as an empty list.
    const struct {
        const char* what;
        std::vector<std::string> list;
        std::string latest;
        bool supports2;
    } cases[] = {
        {"up to 3.0", {"1.0", "1.1", "2.0", "3.0"}, "3.0", true},
        {"only 1.x", {"1.0", "1.1"}, "1.1", false},
        {"empty", {}, "", false},
        {"no entry begins with a number", {"CA2.0", "v3.0"}, "", false},
        {"a lettered entry is never chosen", {"v9.0", "2.0"}, "2.0", true},
        {"equal numbers keep the first", {"2.0", "2.00"}, "2.0", true},
        {"unsorted", {"3.0", "13.0", "2.1"}, "13.0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all_state();
        peer.versions = c.list;
        // The refusal has to be registered before the call that raises it. Both an old version and
        // an unknown one lead to the same message.
        if (!c.supports2)
            dialogs.expect_message("This program only runs against QuickBooks installations which support the 2.0 "
                                   "qbXML spec.  Your version of QuickBooks does not support qbXML 2.0",
                                   vbOK, std::nullopt, vbOKOnly);
        bool failed = false;
        OpenConnectionBeginSession(failed);
        EXPECT_EQ(failed, !c.supports2);
        EXPECT_EQ(qbrequestset.has_value(), c.supports2);
        if (c.supports2) {
            // The shared request set stays at 2.0 even when the newest listed version is 3.0 or
            // 13.0.
            EXPECT_EQ(qbrequestset->version(), "2.0");
        }
        EXPECT_EQ(qbsessionbegun, c.supports2);
        // A refused version leaves both counts at zero, so what was opened in order to ask for the
        // version is closed again before the call returns.
        EXPECT_EQ(peer.opensessions, c.supports2 ? 1 : 0);
        EXPECT_EQ(peer.openconnections, c.supports2 ? 1 : 0);
        // This runs for the refused cases too, where no shared session exists, and must then do
        // nothing harmful. After it, the private manager below starts with no shared session open.
        EndSessionCloseConnection();

        QBSessionManager m;
        ASSERT_TRUE(m.OpenConnection(qbappid, qbappname).ok());
        ASSERT_TRUE(m.BeginSession(qbcompanyfileopen, qbopenmode).ok());
        // A second, private manager reads the chosen entry as text, which the shared opening
        // reports only as a yes or no.
        EXPECT_EQ(QBFCLatestVersion(m), c.latest);
    }
}

TEST(qbsession, the_message_set_version_follows_the_supported_version) {
    // Supported versions are brought down to one of four sets: 3.0 and above give 3.0, 2.1 gives
    // 2.0, 1.1 stays 1.1, and what falls below that, the empty text included, gives 1.0 together
    // with the old release notice.
    const struct {
        const char* supported;
        int major, minor;
        bool notice;
    } cases[] = {
        {"3.0", 3, 0, false}, {"4.0", 3, 0, false}, {"13.0", 3, 0, false}, {"2.0", 2, 0, false},
        {"2.1", 2, 0, false}, {"1.1", 1, 1, false}, {"1.0", 1, 0, true},   {"", 1, 0, true},
        // The prefix is passed over for the first test only; the text comparison sees it.
        {"v2.0", 2, 0, false}, {"v13.0", 3, 0, false}, {"0.9", 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.supported);
        const qbversionchoice v = qbchooseversion(c.supported);
        EXPECT_EQ(v.major, c.major);
        EXPECT_EQ(v.minor, c.minor);
        EXPECT_EQ(v.oldrelease, c.notice);
    }
}

TEST_F(qb_test, a_qbxml_1_0_quickbooks_gets_the_release_1_notice_and_a_1_0_message_set) {
    peer.versions = {"1.0"};
    dialogs.expect_message("You are apparently running QuickBooks 2002 Release 1, we strongly recommend that you use "
                           "QuickBooks' online update feature to obtain the latest fixes and enhancements",
                           vbOK, std::nullopt, vbExclamation);
    // A private manager is needed here, because the shared opening refuses a list without 2.0 and
    // would never get as far as a 1.0 message set.
    QBSessionManager m;
    ASSERT_TRUE(m.OpenConnection(qbappid, qbappname).ok());
    ASSERT_TRUE(m.BeginSession(qbcompanyfileopen, qbopenmode).ok());
    EXPECT_EQ(qbicreaterequest(m).version(), "1.0");
}

TEST(qbsession, the_error_report_gives_the_number_in_decimal_and_hexadecimal) {
    // The hexadecimal half is the 32-bit two's complement pattern: 4294967296 - 2147467259 =
    // 2147500037, which is 80004005. A small positive number gets no leading zeros, so 26 is
    // written 1A.
    EXPECT_EQ(qbhresulttext(-2147467259, "Unspecified error"), "HRESULT = -2147467259 (80004005) \r\n\r\nUnspecified error");
    EXPECT_EQ(qbhresulttext(-2147220458, "x"), "HRESULT = -2147220458 (80040416) \r\n\r\nx");
    EXPECT_EQ(qbhresulttext(26, "x"), "HRESULT = 26 (1A) \r\n\r\nx");
}

TEST_F(qb_test, a_failed_opening_is_told_and_leaves_no_session_or_connection) {
    // The wording follows the error number, not the step that failed: -2147220458 gives the same
    // text from the opening and from the begin. A number without wording of its own falls back to
    // the HRESULT report, and that one alone carries a title.
    const struct {
        const char* what;
        bool atbegin;
        std::int32_t hr;
        std::string text;
        std::string title;
    } cases[] = {
        {"begin session fails", true, -2147467259, "HRESULT = -2147467259 (80004005) \r\n\r\nThe peer refused the call.",
         "Error in OpenConnectionBeginSession"},
        {"not running", false, -2147220458, "You must have QuickBooks running with the company\r\nfile open to use this program.",
         ""},
        {"no company file", true, -2147220458,
         "You must have QuickBooks running with the company\r\nfile open to use this program.", ""},
        {"single user", true, -2147220446,
         "This QuickBooks company file is open in single user mode and\r\nanother application is already accessing "
         "it.  Please exit the\r\nother application and run this application again.",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all_state();
        // The call log grows from case to case, so it is emptied for the close count below to
        // cover this case only.
        peer.calls.clear();
        // Exactly one of the two faults is set, the other being zero for success, so each case
        // fails at a known step.
        peer.openfault = c.atbegin ? 0 : c.hr;
        peer.beginfault = c.atbegin ? c.hr : 0;
        dialogs.expect_message(c.text, vbOK, c.title, vbOKOnly);
        bool failed = false;
        OpenConnectionBeginSession(failed);
        EXPECT_TRUE(failed);
        EXPECT_FALSE(qbsessionbegun);
        EXPECT_EQ(peer.openconnections, 0);
        EXPECT_EQ(peer.opensessions, 0);
        EXPECT_EQ(count("close"), c.atbegin ? 1 : 0) << "closed only when it was opened";
        EXPECT_EQ(dialogs.shown().back().text, c.text);
        EXPECT_EQ(dialogs.shown().back().title, c.title);
    }
}

TEST_F(qb_test, ending_the_shared_session_ends_it_once_and_releasing_drops_the_manager) {
    bool failed = false;
    OpenConnectionBeginSession(failed);
    ASSERT_FALSE(failed);
    EndSessionCloseConnection();
    EXPECT_EQ(count("end"), 1);
    EXPECT_EQ(count("close"), 1);
    EXPECT_FALSE(qbsessionbegun);
    // The second call finds no session begun and must send nothing to the peer, which the
    // unchanged count proves.
    EndSessionCloseConnection();
    EXPECT_EQ(count("end"), 1) << "a session already ended is not ended again";
    QBISetQBSessionManagertoNothing();
    EXPECT_FALSE(qbsessionmanager);
    // The connection was closed with the session, so dropping the manager adds no further close.
    EXPECT_EQ(count("close"), 1);
}

TEST_F(qb_test, the_trace_boxes_come_only_with_debugqbi_and_show_no_ticket_or_request) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        reset_all_state();
        cfg.debugqbi = debug;
        if (debug)
            for (const char* t :
                 {"next statement is set qbsessionmanager = new qbsessionmanager", "open connection starts",
                  "open connection ends", "begin session starts", "begin session ends",
                  "your QB supportedVersion is 3.0", "next statement is QBSessionManager.CreateMsgSetRequest(US, 2, 0)",
                  "just completed statement QBSessionManager.CreateMsgSetRequest(US, 2, 0)"})
                dialogs.expect_message(t, vbOK, std::nullopt, vbOKOnly);
        // The list of shown boxes accumulates over both passes, so the number raised by this
        // opening is taken as a difference.
        const std::size_t before = dialogs.shown().size();
        bool failed = false;
        OpenConnectionBeginSession(failed);
        EXPECT_FALSE(failed);
        // With the trace on, the eight texts registered above appear, naming the supported version
        // 3.0 but a message set of 2, 0. With it off there is none.
        EXPECT_EQ(dialogs.shown().size() - before, debug ? 8u : 0u);
        EndSessionCloseConnection();
    }
}

TEST_F(qb_test, a_manager_let_go_in_a_session_ends_it_and_closes_its_connection) {
    {
        // The inner block ends the manager's life without any explicit end or close, so its
        // destructor has to do both before the counts are read again.
        QBSessionManager m;
        ASSERT_TRUE(m.OpenConnection(qbappid, qbappname).ok());
        ASSERT_TRUE(m.BeginSession(qbcompanyfileopen, qbopenmode).ok());
        EXPECT_EQ(peer.opensessions, 1);
    }
    EXPECT_EQ(peer.opensessions, 0);
    EXPECT_EQ(peer.openconnections, 0);
}

} // namespace tlv
