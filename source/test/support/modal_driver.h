// Drives the forms a test's code shows modally. The test lists, in order, an action for each
// form it expects (optionally with the form's name); show_modal then shows the form, runs the
// action (which acts on the form and closes or hides it) and returns. A modal form nobody
// expected, or one of another name, fails the test and ends it at once (support/early_end.h;
// under a check of this driver, EXPECT_NONFATAL_FAILURE, it is hidden); one an action left
// open fails the test and is hidden.
// Installs itself while it lives; expected forms never shown fail the test at its end.
#pragma once

#include "platform/form.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

class modal_driver {
public:
    using action = std::function<void(form&)>;

    modal_driver();
    explicit modal_driver(action a) : modal_driver() { expect(std::move(a)); }
    ~modal_driver();
    modal_driver(const modal_driver&) = delete;
    modal_driver& operator=(const modal_driver&) = delete;

    // The next modal form, whatever its name.
    modal_driver& expect(action a);
    // The next modal form, which must have this name (ASCII case ignored).
    modal_driver& expect(std::string_view form_name, action a);

    // Names of the forms shown modally so far, expected or not.
    const std::vector<std::string>& shown() const { return shown_; }
    size_t remaining() const { return expected_.size(); }

private:
    struct step {
        std::optional<std::string> name;
        action act;
    };
    void drive(form& f);

    std::vector<step> expected_;
    std::vector<std::string> shown_;
    modal_hook previous_;
};

} // namespace tlv
