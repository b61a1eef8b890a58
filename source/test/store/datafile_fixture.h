// The shared fixture of the data-file tests: drives C:, D: and X: (the data drive) on
// temporary folders with the usual folders made, a test clock so retry pauses take no time,
// scripted dialogs, helpers to age files and to read an archive with libzip directly, and
// stand-ins for the SQL twin and the web client that record what they are asked.
#pragma once

#include "core/settings.h"
#include "common/text.h"
#include "store/sqltwin.h"
#include "store/webclient.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tlv::test {

class datafile_test : public ::testing::Test {
  protected:
    temp_drive drive{"CDX"};
    test_clock clock;
    scripted_dialogs dialogs;

    datafile_test() {
        cfg.datadrive = "X:";
        for (const char* folder :
             {"C:\\TALVERN\\SYSTEM\\misc", "X:\\TALVERN\\DATA\\BARLISTS", "X:\\TALVERN\\DATA\\REL",
              "X:\\TALVERN\\DATA\\MATERIAL", "X:\\TALVERN\\SYSTEM", "X:\\TALVERN\\DATA\\BENDING"})
            std::filesystem::create_directories(drive.path(folder));
    }

    // Sets a file's last change to noon of the calendar day `days` days before today.
    void age_file(std::string_view winpath, int days) {
        const QDateTime noon(QDate::currentDate().addDays(-days), QTime(12, 0));
        timespec times[2];
        times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(noon.toSecsSinceEpoch());
        times[0].tv_nsec = times[1].tv_nsec = 0;
        ASSERT_EQ(utimensat(AT_FDCWD, drive.path(winpath).c_str(), times, 0), 0) << winpath;
    }

    // Every file name in a native folder, for checks that no temporary file was left behind.
    std::vector<std::string> names_in(std::string_view winfolder) const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(drive.path(winfolder)))
            names.push_back(e.path().filename().string());
        return names;
    }

    // The entries (name, content) of an archive, read with libzip itself.
    std::vector<std::pair<std::string, std::string>>
    archive_entries(std::string_view winpath) const {
        std::vector<std::pair<std::string, std::string>> out;
        int error = 0;
        zip_t* z = zip_open(drive.path(winpath).c_str(), ZIP_RDONLY, &error);
        if (!z) return out;
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
            zip_stat_t st;
            zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
            std::string content(static_cast<std::size_t>(st.size), '\0');
            zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
            if (f) {
                zip_fread(f, content.data(), content.size());
                zip_fclose(f);
            }
            out.emplace_back(st.name, content);
        }
        zip_discard(z);
        return out;
    }

    // Writes an archive holding the given entries, with libzip itself.
    void write_archive(std::string_view winpath,
                       const std::vector<std::pair<std::string, std::string>>& entries) {
        int error = 0;
        zip_t* z = zip_open(drive.path(winpath).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(z, nullptr);
        for (const auto& [name, content] : entries) {
            zip_source_t* s = zip_source_buffer(z, content.data(), content.size(), 0);
            zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_GUESS);
        }
        ASSERT_EQ(zip_close(z), 0);
    }
};

// An SQL twin that is in use: it keeps what it is given and serves what it holds.
struct fake_twin : sql_twin {
    fake_twin() { install_sql_twin(this); }
    ~fake_twin() override { install_sql_twin(nullptr); }
    fake_twin(const fake_twin&) = delete;
    fake_twin& operator=(const fake_twin&) = delete;

    std::vector<std::string> calls;
    std::vector<barline> lines = std::vector<barline>(2);
    std::vector<relline> releases = std::vector<relline>(2);
    std::string user;

    store_result EDBfgetahbarlst(std::string_view, std::vector<barline>& out) override {
        calls.push_back("EDBfgetahbarlst");
        out = lines;
        return {};
    }
    store_result EDBfputahbarlst(std::string_view, const std::vector<barline>& in) override {
        calls.push_back("EDBfputahbarlst");
        lines = in;
        return {};
    }
    store_result EDBfputahbarlstheaderonly(std::string_view, const jobline&,
                                           const relline&) override {
        calls.push_back("EDBfputahbarlstheaderonly");
        return {};
    }
    store_result EDBfgetahrellst(std::string_view, std::vector<relline>& out) override {
        calls.push_back("EDBfgetahrellst");
        out = releases;
        return {};
    }
    store_result EDBfputahrellst(std::string_view, const std::vector<relline>& in) override {
        calls.push_back("EDBfputahrellst");
        releases = in;
        return {};
    }
    store_result EDBputparms(std::string_view u) override {
        calls.push_back("EDBputparms " + std::string(u));
        return {};
    }
    store_result EDBputparmlines(std::string_view u, const std::vector<int>& numbers) override {
        std::string call = "EDBputparmlines " + std::string(u);
        for (const int n : numbers) call += " " + std::to_string(n);
        calls.push_back(call);
        return {};
    }
    std::string username() override { return user; }
};

// A web client that records the uploads of bar lists.
struct recording_web : web_client {
    recording_web() { install_web_client(this); }
    ~recording_web() override { install_web_client(nullptr); }
    recording_web(const recording_web&) = delete;
    recording_web& operator=(const recording_web&) = delete;

    std::function<void()> on_upload;
    int uploads = 0;
    void jtmputbarlst(const std::vector<barline>&, const relline&, const jobline&) override {
        ++uploads;
        if (on_upload) on_upload();
    }
};

} // namespace tlv::test
