// The help texts of the job and release grid columns.
#include "common/fieldhelp.h"

#include "core/state.h"
#include "common/dates.h"

namespace tlv {

namespace {

void put(std::vector<std::string>& table, size_t column, std::string text) {
    if (column < table.size()) table[column] = std::move(text);
}

} // namespace

void jobfieldhelp(std::vector<std::string>& table) {
    put(table, 1, "Job Number from 1 to 8 characters or digits. Examples: 1234  AB567  (INS key inserts line, DEL key deletes line). NEXT=next #.");
    put(table, 2, "Job Name appears on many documents, including tags, barlists, etc.");
    put(table, 3, "Contractor (Customer). For sorting purposes, try not to use different names for the same customer.");
    put(table, 4, "Enter I or S or H for SIZE mode (Imp./Soft/Hard) for this job. SET THIS WHEN CREATING A JOB AND NEVER CHANGE IT!!!");
    put(table, 5, "How will you enter LENGTHS? type I for FT-IN or M for Metric. SET WHEN CREATING A JOB; NEVER CHANGE IT!!!");
    put(table, 6, "Contract tons is the documented job tons (not the actual detailed job weight).");
    put(table, 16, "DOT is for the State of the department of transportation, if applicable.");
    put(table, 33, "Optional: company index 1 to 50 to correspond to Company which is fabricating this job.");
    put(table, 38, "If you set this to Y for this job, then for Barlists and Tags, Taglengths and Cutlengths will show quarter inches (not round to inch).");
    if (app.estimatingmode) {
        put(table, 39, "Leave empty for Estimating Job screen.");
        put(table, 2, "Job Name appears on many documents, including barlists, pricing reports, etc.");
    } else {
        put(table, 39, "For the 'Fab vs Est' report, available from the barlist mode Jobmaster screen, this estimating job # will automatically be compared.");
    }
}

void relfieldhelp(std::vector<std::string>& table) {
    put(table, 1, "Rel Number, must be UNIQUE!!  STRONGLY recommend 123456-001 system (JOBNO-REL) (12 characters maximum)");
    put(table, 2, "Release Descriptor, 1 to 3 characters");
    put(table, 3, "Release SAC code (Bid Item), 1 to 10 characters");
    put(table, 4, "Material Usage appears on many documents, including tags, barlists, etc. *CI5432-1 copies rel info from 5432-1");
    put(table, 5, "Mat Code - 7 10 mil E EP epoxy, GAlv, SS=Stainless, W=Weld, FX=MMFX, B=black. Leave empty if mixing grades/coatings!");
    put(table, 6, "CAUTION: Leave EMPTY if you will mix grades in this release! If you enter the Grade here, it will apply to EVERY barlist line!");
    put(table, 9, "Release Total Imperial tons (lbs/2000) - you can not enter this item - it is computed for you");
    put(table, 10, "SHIPPED Imperial tons (lbs/2000) (Tagged=Shipped) - you can not enter this item - it is computed for you");
    put(table, 11, "UNSHIPPED Imperial tons (lbs/2000) (Not Tagged=Unshipped) - you can not enter this item - it is computed for you");
    put(table, 15, "Delivery Date: for today's date (" + datetommddyy(system_date_text()) + "), enter - or .");
    put(table, 19, "Your initials, or type the Line Number of another release to copy Initials and all Notes");
}

} // namespace tlv
