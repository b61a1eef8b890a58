// The print session: one per printout, or one for a whole batch of printouts, so every
// printout is one document on the print document (platform/printdoc.h) and is previewed once.
// The first part that draws starts the document (with the preview switch of preference line
// 168); every later part of the session (a second units pass, the next release of a batch)
// starts a new page. The session's end ends only a document it started and that is still
// open, then shows the preview once; a session that never drew ends with nothing (no empty
// preview after "No Bars For Printout" or a cancel). After a failure the document is dropped
// unseen.
//
// A printout failure (printout_failure) ends the printout, never the program: the printout's
// entry catches it, drops the document, puts the settings back and says why in one message.
#pragma once

#include <stdexcept>
#include <string>

namespace tlv {

class print_session {
  public:
    // The document for the next part: started when this session has none open, else a new page.
    void beginpart();
    // True once this session started a document.
    bool opened() const { return opened_; }
    // Ends the open document of this session (unless `keepopen`, which hands it to the caller
    // open) and shows the preview window once when previews are on.
    void finish(bool keepopen);
    // Drops the document of this session unseen.
    void drop();

  private:
    bool opened_ = false;
};

// The session of the printout that runs: the batch's while a batch runs, else the printout's
// own (printsession_scope). A session outside any scope serves callers that have none.
print_session& currentprintsession();

// The printout's own session for the life of the object, or the batch's when a batch runs
// (joined() true: the batch ends the document).
class printsession_scope {
  public:
    printsession_scope();
    ~printsession_scope();
    printsession_scope(const printsession_scope&) = delete;
    printsession_scope& operator=(const printsession_scope&) = delete;
    print_session& session() { return *session_; }
    bool joined() const { return joined_; }

  private:
    print_session own_;
    print_session* session_;
    print_session* outer_;
    bool joined_;
};

// A batch for the life of the object: printbatch set, one session for every printout in it.
// finish() ends the batch's document and previews it once (the check-list choice [12], kept for
// every release of the batch, is cleared); drop() after a failure.
class batch_session_scope {
  public:
    batch_session_scope();
    ~batch_session_scope();
    batch_session_scope(const batch_session_scope&) = delete;
    batch_session_scope& operator=(const batch_session_scope&) = delete;
    void finish();
    void drop();
    print_session& session() { return session_; }

  private:
    print_session session_;
    print_session* outer_;
    bool finished_ = false;
};
// True while a batch session runs.
bool batchsessionactive();

// What ends a printout: the text is the one message the user is shown.
class printout_failure : public std::runtime_error {
  public:
    explicit printout_failure(const std::string& message) : std::runtime_error(message) {}
};
// A part of the printout that is not built yet: "<what> is not available in this version of
// Talvern yet."
class printout_unavailable : public printout_failure {
  public:
    explicit printout_unavailable(const std::string& what);
};

} // namespace tlv
