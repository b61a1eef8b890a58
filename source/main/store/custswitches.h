// Customer switches: the variants built for particular fabricators, turned on at start-up
// from the own company's letterhead name (app.custswitch01 to custswitch71), the tests that
// answer the same kind of question for the current job's company when they are called, and
// isvaluebetween.
//
// Every setter and test reads the letterhead of curjobline.companyindex afresh (the own firm's
// default letterhead while no job is open) and looks for upper-case keys in one form of its
// line 1: upper (upper-cased), upper without points, packed (no blanks), packed without
// dashes, and the chain form (no blanks, no apostrophes) with or without "-", "&" or ".".
// A letterhead that cannot be read gives empty lines: nothing matches.
#pragma once

namespace tlv {

// The single setters of the switches 01, 02, 04, 05, 06 and 09 to 22: each turns its own
// switch on when its key is found and says whether it did; none turns a switch off.
bool setcustswitch01();
bool setcustswitch02();
bool setcustswitch04();
bool setcustswitch05();
bool setcustswitch06();
bool setcustswitch09();
bool setcustswitch10();
bool setcustswitch11();
bool setcustswitch12();
bool setcustswitch13();
bool setcustswitch14();
bool setcustswitch15();
bool setcustswitch16();
bool setcustswitch17();
bool setcustswitch18();
bool setcustswitch19();
bool setcustswitch20();
bool setcustswitch21();
bool setcustswitch22();

// The ordered chain of the switches 23 and 25 to 71: the first entry that matches sets its
// switch (and custswitch24 beside 23 when letterhead line 2 holds "KINNART") and ends the
// chain. True when a switch was set.
bool setchaincustswitches();

// Every single setter, then the chain. The results are not used.
void runcustomerchecks();

// The tests of the current job's company (nothing is set).
bool iscustomerbruntel();
bool iscustomermoltaro();
bool iscustomerqzt();
bool iscustomerstrelvan();
bool iscustomerporlex();
bool iscustomerbrantok();
bool iscustomeroske();

// True when v lies between a and b, given in either order, bounds included.
bool isvaluebetween(double v, double a, double b);

} // namespace tlv
