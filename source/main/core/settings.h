// The program's settings: the values the preference applier sets from the 800 setup
// preference lines, and the folders derived from them. Plain data, read from every layer;
// the code that fills it lives in app/.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tlv {

struct settings {
    // Folders (set at start-up and whenever the preferences are applied).
    std::string datadrive = "C:";   // line 2
    std::string systemdrive = "C:"; // line 1
    std::string systemfolder = "C:\\TALVERN\\SYSTEM\\";
    std::string miscfolder = "C:\\TALVERN\\SYSTEM\\misc\\";
    std::string acadfolder = "C:\\TALVERN\\SYSTEM\\ACAD\\";
    std::string temptxtpath = "C:\\TALVERN\\SYSTEM\\misc\\TEMP.TXT";

    // Data-drive browse, read right after lines 1 and 2.
    bool askdatadrive = false; // 518: offers a browse for another data drive
    std::string altdatadrive; // 519: start drive of that browse; other drive of the archive copy
    std::string chosendatadrive; // the data drive chosen by the browse for this run; blank: none

    // Lines 3 to 201.
    double parmline3 = 0; // 3: tag printout distance in inches (with custswitch13); key words below
    std::string labelstring1; // 4: character printed for the quarter digit 2 (one half) in lengths
    std::string labelstring2; // 5: character printed for the quarter digit 1 (one quarter)
    std::string labelstring3; // 6: character printed for the quarter digit 3 (three quarters)
    int16_t installcode = 0; // 7: installation code: site variants of tag runs, printouts
    std::string parmline8; // 8: detailing printouts
    std::string parmline9; // 9: estimating list
    bool parmline10 = false; // 10: filling of standard dimensions of bent lines
    double meshrollsqftdefault = 0; // 11: square feet of a mesh roll when its material gives none
    double meshsheetsqftdefault = 0; // 12: square feet of a mesh sheet when its material gives none
    double printlinespacing = 0; // 13: font size of the list printouts (7.2 when not above 0)
    bool marksizecheck = false; // 14: check that a mark begins with the bar size
    bool roundlengths = false; // 15: first length-rounding option
    bool roundlengths2 = false; // 16: second length-rounding option (weights, bend counts)
    bool parmline17 = false; // 17: bundling option of the tag run (written by the bundling screen)
    bool sizelabelform = false; // 18: form of printed size labels
    int16_t papersource = 0; // 20: paper source given to the print preview when not 0
    bool hidelenmode = false; // 21: hides the length-mode button of the bar-list screen
    std::string tagfontname; // 22: font of tags
    double tagfontsize = 0; // 23: font size of tags
    std::string tagprintername; // 24: printer of the tag run
    std::string tagprinterport; // 25: printer port of the tag run
    std::string listfontname; // 26: font of list printouts
    float parmline27 = 0; // 27: bend-shape pictures (10 used when not above 0)
    int16_t barliststyle = 0; // 28: bar-list printout style
    bool vertdims = false; // 29: vertical dimension columns of the bar-list screen
    bool parmline30 = false; // 30: detailing printouts are also written to a text file
    bool parmline31 = false; // 31: bar-list grid set-up
    bool parmline32 = false; // 32: detailing printout choice
    bool papercustom = false; // 32: custom paper size of the detailing printouts
    bool paper11x17 = false; // 32: 11 x 17 paper for the detailing printouts
    bool paper85x14 = false; // 32: 8.5 x 14 paper for the detailing printouts
    std::string printfontname; // 33: font of printouts
    double printfontsize = 0; // 34: font size of printouts
    bool parmline35 = false; // 35: print buttons of the setup editors, pricing and release reports
    bool parmline36 = false; // 36: releases screen, sort by release number
    int16_t parmline37 = 0; // 37: the next running bar-list number (0: not used)
    bool parmline39 = false; // 39: detailing printouts
    int16_t parmline40 = 0; // 40: tag run
    bool altsizes = false; // 41: alternate size names
    bool parmline42 = false; // 42: length rounding: 11 inches up, 1 inch down
    bool parmline43 = false; // 43: imperial length rounding: quarter inches are dropped
    bool parmline44 = false; // 44: bar-line processing
    std::string parmline45; // 45: bar-list printouts, releases screen
    std::string parmline46; // 46: bar-list printouts
    bool parmline47 = false; // 47: detailing printouts
    bool parmline48 = false; // 48: detailing printouts
    bool parmline48choice = false; // 48: detailing printout choice
    float parmline49 = 0; // 49: tag style 3
    int16_t printcolour = 0; // 50: colour of printouts
    bool parmline51 = false; // 51: bar-line processing
    bool parmline52 = false; // 52: detailing printouts
    bool parmline53 = false; // 53: tag layouts
    bool parmline54 = false; // 54: detailing printouts
    bool parmline55 = false; // 55: detailing printouts
    bool parmline56 = false; // 56: bar-list screen: a comment holding a backslash is expanded
    int16_t parmline66 = 0; // 66: estimating list
    double scrappercent = 0; // 67: scrap percentage and weight mark-up
    bool parmline68 = false; // 68: jobs screen
    int16_t parmline69 = 0; // 69: bar-list screen, when a cell is left
    bool parmline70 = false; // 70: bar-list grid copies fields from the line above
    bool parmline71 = false; // 71: bar-list printouts
    bool parmline72 = false; // 72: jobs screen grid
    bool locksjobmas = false; // 73: locking of job master records while edited
    bool locksfiles = false; // 74: use of file locks
    bool multiplesessions = false; // 75: allows a second running copy of the program
    bool parmline76 = false; // 76: tag run
    bool parmline77 = false; // 77: delivery list printout
    bool parmline78 = false; // 78: delivery list printout
    bool parmline79 = false; // 79: the check for a missing bend dimension of a bent line is made
    std::string defaultdeliverto; // 80: default deliver-to text of a new shipper
    std::string highestshipperno; // 81: highest shipper number when its file is missing
    std::string filterword1; // 82: first filter word of the shipping documents
    std::string filterword2; // 83: second filter word of the shipping documents
    bool parmline85 = false; // 85: releases screen
    std::string defaultgrade; // 85: default grade of new bar lines of a release
    bool parmline86 = false; // 86: splitting of release names into job and release parts
    std::string parmline87; // 87: bar-list printouts
    std::string portmapsuffix; // 88: tag printer port map
    bool parmline89 = false; // 89: CAD export
    bool parmline90 = false; // 90: tag run
    int16_t parmline91 = 0; // 91: bar-list printout
    bool parmline92 = false; // 92: tag layouts
    float parmline93 = 0; // 93: tag layouts
    bool parmline94 = false; // 94: tag style 1
    float parmline95 = 0; // 95: tag layouts
    float parmline96 = 0; // 96: tag style 6
    int16_t parmline97 = 0; // 97: tag run
    int16_t parmline98 = 0; // 98: tag run
    std::string importpath; // 99: start folder of the import browse
    bool parmline100 = false; // 100: bar-list screen at load
    bool notelineson = false; // 101: note lines 1 to 9 on printouts
    std::array<std::string, 10> notecaptions; // 102-110: captions of note lines 1 to 9 (1-based)
    std::array<std::string, 10> notefieldcodes; // 111-119: note line fields J or R (1-based)
    bool markchangecheck = false; // 120: same-mark check when a line is left
    bool parmline121 = false; // 121: delivery list printout
    bool parmline122 = false; // 122: tag layouts
    bool parmline123 = false; // 123: bar-line processing
    bool parmline124 = false; // 124: tag run
    int16_t parmline125 = 0; // 125: detailing mode of the bar-list screen: line interval
    bool parmline126 = false; // 126: detailing printouts
    bool parmline127 = false; // 127: bend counts
    bool parmline128 = false; // 128: bend counts
    bool parmline129 = false; // 129: sloped legs of bent bars get no allowances
    bool parmline130 = false; // 130: function codes, CAD export, other-system export
    bool parmline131 = false; // 131: detailing printouts
    bool parmline132 = false; // 132: bar-list screen, when a cell is left
    bool readonlymode = false; // 133: view-only mode: no file is written, grids locked
    bool parmline134 = false; // 134: grid lines of the bar-list printout
    std::string donesoundfile; // 135: completion sound: "NONE" for silence, else a sound file
    bool parmline136 = false; // 136: detailing printouts
    bool parmline137 = false; // 137: a length text with zero feet shows 0- instead of a blank
    bool parmline138 = false; // 138: delivery list printout
    bool parmline139 = false; // 139: delivery list printout
    double parmline140 = 0; // 140: bar-list printout
    bool parmline141 = false; // 141: detailing printouts
    bool parmline142 = false; // 142: detailing printouts
    bool parmline143 = false; // 143: printouts and uploads add a column or section
    bool parmline144 = false; // 144: printouts convert soft metric sizes
    bool parmline145 = false; // 145: delivery list printout
    float parmline146 = 0; // 146: tag style 3
    bool parmline147 = false; // 147: the + key in the comment box returns to the bar-list grid
    bool parmline148 = false; // 148: detailing printouts
    bool parmline149 = false; // 149: tag layouts
    bool parmline150 = false; // 150: delivery list printout
    int16_t parmline151 = 0; // 151: bend-type sheet printout (taken as at least 5 there)
    bool parmline152 = false; // 152: printouts
    bool parmline153 = false; // 153: every bend deduction is 0
    bool parmline154 = false; // 154: printouts
    std::string qbcompanyfile; // 155: QuickBooks company file
    bool warn40ft = false; // 156: tag-length warning at 40 feet
    bool parmline157 = false; // 157: bar-list printout
    bool dotmeans2to6 = false; // 158: whether 2.5 means 2-6 in length entry
    bool parmline161 = false; // 161: detailing printouts
    bool matliston = false; // 162: Mat List of the bar-list screen (written by its button)
    std::string sizefilename; // 163: size file loaded into the size table
    bool parmline165 = false; // 165: function-code generator
    int16_t parmline166 = 0; // 166: bill of lading
    int16_t parmline167 = 0; // 167: tag style 1
    bool parmline168 = false; // 168: printouts
    std::string logofile2; // 169: second logo picture of printouts
    double logo2width = 0; // 170: width of the second logo, inches
    double logo2height = 0; // 171: height of the second logo, inches
    bool parmline172 = false; // 172: CAD export
    bool parmline173 = false; // 173: print button of the print preview
    int16_t parmline174 = 0; // 174: bar-list printout
    int16_t parmline175 = 0; // 175: detailing printouts
    bool parmline176 = false; // 176: bar-list printout
    double parmline177 = 0; // 177: label-printer tag style 4
    double parmline178 = 0; // 178: label-printer tag style 4
    bool parmline179 = false; // 179: CAD export
    bool parmline180 = false; // 180: plus key in the bar-list grids
    bool parmline181 = false; // 181: bar-line processing
    bool parmline182 = false; // 182: fields copied from the line above
    double maxstraightlen = 0; // 183: longest straight bar, feet, before a warning
    bool parmline184 = false; // 184: the bar-list screen button that recreates a bar list
    bool parmline185 = false; // 185: detailing printouts
    bool samebarcheck = false; // 186: same-bar check under different marks when a line is left
    bool parmline187 = false; // 187: tag run
    bool parmline188 = false; // 188: tag run
    bool parmline189 = false; // 189: bar-line processing
    double parmline190 = 0; // 190: tag style 4
    double parmline191 = 0; // 191: release listing
    bool parmline192 = false; // 192: detailing printouts
    int32_t certprintkind = 0; // 193: mill certificate printout kind (2 = 25 columns)
    std::string logofile; // 194: letterhead logo picture of printouts
    double logowidth = 0; // 195: width of the logo, inches
    double logoheight = 0; // 196: height of the logo, inches
    bool parmline197 = false; // 197: varying-bar generation
    std::array<std::string, 5> detlisttexts; // 198-201: detailing printout texts (1-based)

    // Lines 202 to 415.
    double parmline202 = 0; // 202: offset (times 10) in the label-printer layout of tag style 5
    double tagoffsetx = 0; // 203: horizontal offset of tag printing
    double tagoffsety = 0; // 204: vertical offset of tag printing
    std::string detailerfolder; // 205: drive of the detailer copies of bar lists; blank: none
    bool tagstyleswap45 = false; // 206: codes 4 and 5: the tag run may swap the two
    bool stockweightsummary = false; // 207: long-bar summary lines end with stock weights
    bool parmline208 = false; // 208: bar-list screen load option in barlisting mode
    double tagscale = 0; // 209: used by the tag layouts as the value times -10, plus 5.25
    bool parmline210 = false; // 210: CAD callout export: a vertical bar character is put in front
    bool parmline211 = false; // 211: bar size table: columns 3 to 8 are taken from fields 5 to 10
    bool parmline212 = false; // 212: bar size table: columns 3 to 8 are taken from fields 7 to 12
    std::string parmline214group; // 214: file to which the lines of a printed invoice are appended
    std::string parmline217; // 217: a field of each accounting export line
    std::string acctexportnumber; // 218: running number, the last field of each accounting export
    std::string parmline219; // 219: a field of each accounting export line
    std::string parmline220; // 220: a field of each accounting export line
    bool parmline231 = false; // 231: Releases report: order-number column (heading "ORDER#  ")
    bool parmline232 = false; // 232: delivery list printout: sheet numbering ("Sheet No.:")
    bool parmline233 = false; // 233: tag colour text upper-cased, leading "BLACK" dropped
    bool parmline234 = false; // 234: tag style 1 prints tag field 65
    bool parmline235 = false; // 235: option of the release-line edit processor
    bool parmline236 = false; // 236: CAD callout export option (naming of the CAD program)
    bool parmline237 = false; // 237: detailing printout option
    bool parmline238 = false; // 238: tag layouts print an extra field
    int32_t parmline239 = 0; // 239: 2 selects a variant of tag style 10
    std::string parmline240; // 240: used by the jobs-screen grid and the bar size table loading
    std::string parmline241; // 241: used (upper-cased) by the jobs-screen grid when a cell is left
    int32_t automarkstyle = 0; // 242: automatic mark style: 0 off, 1 and 2 select the rules
    bool parmline243 = false; // 243: release names are handled without the "-" separator
    bool parmline244 = false; // 244: the releases screen shows the SAC BidItem column
    std::string earlierdrivesetting; // 245: drive of the earlier product's installation
    bool parmline246 = false; // 246: option of the function-code input sub-grid
    bool protecttaggedbarlist = false; // 247: a production bar list whose lines carry T or S
    int32_t parmline248 = 0; // 248: count used by the detailing printout
    double parmline249 = 0; // 249: printout scale (times 10, plus 5)
    bool parmline250 = false; // 250: release notes printed
    bool parmline251 = false; // 251: bar-list printout option
    bool parmline252 = false; // 252: printout option
    int32_t truckweightlimit = 0; // 253: "Release Too Heavy" weight; 0 or less: none
    bool asktagdate = false; // 254: the tag run asks "Enter Tag Date" (today's date offered)
    bool parmline255 = false; // 255: function-code generator option
    bool parmline256 = false; // 256: bar-line edit processor option
    bool parmline257 = false; // 257: option used when a bar-list cell is left
    bool parmline258 = false; // 258: option used when a bar-list cell is left
    bool tagfontbold = false; // 259: the tag font is bold
    bool parmline260 = false; // 260: bar-list printout option
    std::string labelstring1alt; // 261: text put in place of the quarter digit 2 (one half)
    std::string labelstring2alt; // 262: the same for the quarter digit 1 (line 5 otherwise)
    std::string labelstring3alt; // 263: the same for the quarter digit 3 (line 6 otherwise)
    int32_t parmline264 = 0; // 264: variant of tag style 14 (2 and 3 tested)
    double parmline265 = 0; // 265: value used by a tag routine when above 0
    bool parmline266 = false; // 266: bar-list printout option
    bool decimalfeetquarters = false; // 267: a length typed in decimal feet (line 158) is rounded
    int16_t parmline269 = 0; // 269: bend count option
    bool parmline270 = false; // 270: printout option (delivery list and detailing printouts)
    bool parmline271 = false; // 271: bar-list printout option
    std::string parmline272; // 272: stock lengths (1 to 4, separated by commas) of the jobs-screen
    bool loadlistexport = false; // 273: the tag run offers "Export to Ascii Text File?"
    std::string loadlistexportdrive; // 274: drive of that export
    double parmline275 = 0; // 275: used by tag styles 14, 19 and 27
    double parmline276 = 0; // 276: used by tag styles 14, 19, 22, 25 and 27
    bool parmline277 = false; // 277: hook length option
    bool askcodenumbers = false; // 278: the tag run asks for the code numbers to print
    bool itemkinddot = false; // 279: the item-kind text of accessory and mesh tags
    bool parmline280 = false; // 280: bar-list screen option in estimating mode, only with fewer
    bool dimsswitchallowed = false; // 281: Y: the "Dims: VERT" / "Dims: HORZ" button
    bool parmline282 = false; // 282: option of the function-code generator and of line processing
    int32_t parmline283 = 0; // 283: 2 and 4 select tag variants
    bool parmline284 = false; // 284: tag styles 14 and 17 option
    bool parmline285 = false; // 285: accessory units: a metric length converted to quarter inches
    std::string recutrule; // 286: recut rule text (size range and stock length at fixed positions)
    bool parmline287 = false; // 287: the dimension letters of one bend type are "BCHK"
    int32_t parmline288 = 0; // 288: number used by the bar-list printout
    bool altbendnumbers = false; // 289: bend type numbering variant
    bool parmline290 = false; // 290: the dimension letters of bend type T3 are "OK" (else "GOK")
    bool parmline291 = false; // 291: tag run option
    bool askimperialdims = false; // 292: with installation code 4 or 5 in metric mode the tag run
    bool parmline293 = false; // 293: bar-list printout option
    std::string updatebarlistdefault; // 294: default button of "Update Production Barlist?"
    bool parmline295 = false; // 295: lengths for weights are used as they are
    bool remapallowed = false; // 296: the column arrangement screens are enabled
    std::string errorsoundfile; // 297: error sound: "NONE" silent, else a sound file (upper-cased)
    bool parmline298 = false; // 298: bar-list printout option
    bool parmline299 = false; // 299: bar-list printout option
    int16_t parmline300 = 0; // 300: number used by the detailing printout
    bool parmline301 = false; // 301: bill of lading and loading report option
    bool parmline302 = false; // 302: iron-list variant: the detailing list button of the bar-list
    std::string parmline303; // 303: not blank: the tag run offers the KRB .SCT file
    bool parmline304 = false; // 304: release-name rule: job-number part and release part are split
    int32_t tagvariation = 0; // 305: tag style variation, the number before the first "-"
    int32_t tagvariation2 = 0; // 305: the number after the first "-"
    int32_t tagvariation3 = 0; // 305: the number from the third character after the "-"
    std::string jobnotesfolder; // 306: folder of the job notes documents
    std::string dimletterorder; // 307: order of the dimension prompts in the dimensions grid
    bool parmline308 = false; // 308: detailing printout option
    bool parmline309 = false; // 309: tag run option
    int32_t parmline310 = 0; // 310: above 0 in barlisting: the File Scan offers to suspend lines
    bool parmline311 = false; // 311: Y: the right-triangle warnings of the bar-line check are not shown
    int32_t sitevariantcode = 0; // 312: site variant code: 101 and 102 give sitecode101
    bool parmline313 = false; // 313: printout option
    bool parmline314 = false; // 314: tag style 1 option
    double parmline315 = 0; // 315: measure used by the detailing printouts
    bool parmline316 = false; // 316: bar-list grid: first editable column 13
    std::string parmline317; // 317: used by the bend count
    double parmline318 = 0; // 318: number used by the detailing printout
    bool parmline319 = false; // 319: Tagging Choices screen hides its file list
    bool offerbarcodesheets = false; // 320: the tag run offers bar code sheets instead of tags
    int32_t labelrows = 0; // 321: label sheet of tag style 24: rows of labels on a page
    int32_t labelsacross = 0; // 322: labels in a row (filled row by row)
    double labelpitchx = 0; // 323: distance from one label column to the next, inches
    double labelpitchy = 0; // 324: distance from one label row to the next, inches
    double labeloffsetx = 0; // 325: horizontal sheet offset, inches (positive moves left)
    double labeloffsety = 0; // 326: vertical sheet offset, inches (positive moves up)
    bool parmline327 = false; // 327: bender bar-code option
    bool parmline328 = false; // 328: bender bar-code option
    std::string bcsizelist; // 329: bar sizes that get a bender bar code
    bool parmline330 = false; // 330: delivery list printout option
    int32_t parmline331 = 0; // 331: 2 in estimating mode changes the jobs-screen reports
    bool parmline332 = false; // 332: estimating list option
    bool parmline333 = false; // 333: detailing printout option
    bool parmline334 = false; // 334: bar-list grid: first editable column 15
    bool parmline335 = false; // 335: tag run option (tag style 6, more than 98 lines)
    int32_t parmline336 = 0; // 336: number used by the detailing printout
    bool parmline337 = false; // 337: bar-line FB handling
    bool parmline338 = false; // 338: delivery list printout option
    bool updatebarlistnoask = false; // 339: "Update Production Barlist?" is not asked and is taken
    bool parmline340 = false; // 340: printout option
    int32_t parmline341 = 0; // 341: 2 selects a variant of tag style 22
    double estleftmargin = 0; // 342: left margin added to the column positions of the estimating
    int32_t parmlen343 = 0; // 343: length limit of line checks, quarter inches
    std::string parmlen343text; // 343: that limit as a feet-inch text for the function-code prompts
    bool parmline344 = false; // 344: option used when a bar-list cell is left
    std::array<std::string, 11> codetable; // 345-354: colours 8 to 17: name,r,g,b (1-based)
    bool parmline355 = false; // 355: automatic mark rule
    bool parmline356 = false; // 356: function-code option
    bool parmline357 = false; // 357: for bend types T1, T1A and T2 an empty G takes the value
    bool parmline358 = false; // 358: estimating list option
    bool parmline359 = false; // 359: hook length option
    bool parmline360 = false; // 360: detailing printout option
    bool parmline361 = false; // 361: delivery list printout option
    bool roundto5 = false; // 362: metric lengths are rounded to 5 mm (bend-type engine)
    bool specialbendnoteon = false; // 363: adds "Special Bend Type - See special sketch" to a line
    bool parmline364 = false; // 364: COLM function option
    double tagwidth = 0; // 365: used by the tag layouts
    double tagheight = 0; // 366: used by the tag layouts
    bool parmline367 = false; // 367: bending class option in estimating mode
    double parmline368 = 0; // 368: placement of the QR code on tags
    double parmline369 = 0; // 369: placement of the QR code on tags
    double parmline370 = 0; // 370: used by the tag layouts and bar codes
    double parmline371 = 0; // 371: bar-code setting
    double parmline372 = 0; // 372: PDF417 and QR code setting, used when not 0
    bool parmline373 = false; // 373: QR code option
    int32_t parmline374 = 0; // 374: 2 and 3 select bar-code variants
    bool bvbstypeinpos = false; // 375: the position text of the BVBS bar code is the bend type, "-"
    bool parmline376 = false; // 376: detailing printout option
    bool parmline377 = false; // 377: tag layouts skip the bundling marks
    bool workcopyfiles = false; // 378: work through a local copy of each data file
    bool eighthsoption = false; // 379: printouts and tag runs in imperial mode ask whether to print
    bool parmline380 = false; // 380: bar-list printout option
    bool parmline381 = false; // 381: copies setting of the print preview, applied inverted when two
    bool askhideweights = false; // 382: the bill of lading asks whether to hide weights
    bool parmline383 = false; // 383: bar-line check option
    bool parmline384 = false; // 384: unit mark of metric sizes on printouts
    bool parmline385 = false; // 385: tag run check
    std::string asaexportfolder; // 386: folder of the ASA file export ("c:\asafiles" when blank)
    bool parmline387 = false; // 387: estimating list option
    int32_t parmline388 = 0; // 388: hook length rule
    bool parmline389 = false; // 389: copy of fields from the line above in detailing mode
    bool parmline390 = false; // 390: copy of fields from the line above
    bool asksortcustomer = false; // 391: Sort Cust. asks customer or company index
    bool parmline392 = false; // 392: delivery list printout option
    int32_t parmline393 = 0; // 393: number used by the delivery list printout
    double parmline394 = 0; // 394: number used by the detailing printout
    bool parmline395 = false; // 395: delivery list printout option
    int32_t parmline396 = 0; // 396: number used by the function-code generator
    bool parmline397 = false; // 397: job reports option
    bool parmline398 = false; // 398: totals chart option in estimating mode
    bool parmline399 = false; // 399: key handling option of the bar-list grid
    bool parmline400 = false; // 400: pricing screen option (size and epoxy extras)
    bool parmline401 = false; // 401: bar-line edit processor option
    bool parmline402 = false; // 402: copy of fields from the line above
    int16_t printcopiesdefault = 0; // 403: default number of copies
    bool parmline404 = false; // 404: estimating list option
    bool parmline405 = false; // 405: PANL function option
    bool tag14shipperno = false; // 406: tag style 14 also prints the release's shipper number
    bool savedeletedfiles = false; // 407: deleted data files are moved into a DELETED folder
    double parmline408 = 0; // 408: used by tag styles 32, 33, 34 and the colour band page
    bool asktagalignment = false; // 409: the tag run asks whether the first tags are printed again
    bool parmline410 = false; // 410: bar-list printout grid lines in bar-list style 5
    bool parmline411 = false; // 411: tag run option for installation code 41
    std::string tagdocmode; // 412: tag print document mode
    bool parmline413 = false; // 413: bar-list printout option
    bool parmline414 = false; // 414: function-code generator option
    bool parmline415 = false; // 415: bar-list printout option

    // Lines 416 to 434, the QuickBooks group (418 to 434 only while qbenabled).
    bool qbenabled = false; // 416: the QuickBooks interface is enabled; lines 418 to 434 are read
    bool qbaskatstart = false; // 417: at start-up the user is asked whether to use the QuickBooks
    int32_t qbmode = 0; // 418: QuickBooks mode (1 mill certificate mode; 3, 4 and 5 invoice modes)
    int32_t qbsubmode = 0; // 418: QuickBooks sub-mode (1 once a mode 41 was applied)
    bool parmline419 = false; // 419: bar-list grid column option (QuickBooks group)
    bool parmline420 = false; // 420: bar-line edit processor option (QuickBooks group)
    std::string qbextraitem421; // 421: QuickBooks item of an extra charge of a shipment: a document
    std::string qbextraitem422; // 422: the same for a second extra charge
    std::string qbextraitem423; // 423: the same for a third extra charge
    bool qbparentitems = false; // 425: "R*" and "M*" item codes become sub-items of a parent item
    std::string qbrebaritemclass; // 426: QuickBooks items: parent item name of rebar items
    std::string qbitemclass; // 427: QuickBooks items: parent item name of mesh items
    bool qbestimates = false; // 428: QuickBooks documents are created as estimates
    bool parmline429 = false; // 429: shipment invoice printout
    bool parmline430 = false; // 430: QuickBooks document lines
    bool parmline431 = false; // 431: QuickBooks document lines (cable lines)
    bool qbsalesorders = false; // 432: QuickBooks documents are created as sales orders
    bool parmline433 = false; // 433: QuickBooks document lines
    bool parmline434 = false; // 434: the start-up skips the QuickBooks item query

    // Lines 436 to 618 (480 to 492, the Rez Izadeda group, applied after 618).
    bool loadnumberlocked = false; // 436: the load number box of the shipment screen is disabled
    bool parmline437 = false; // 437: bar-list grid: moving from column 18 to column 19
    bool parmline438 = false; // 438: bender bar-code geometry
    bool parmline439 = false; // 439: bender bar-code geometry and its 2-D or 3-D test
    bool parmline440 = false; // 440: load list layout (20 lines instead of 25)
    bool parmline441 = false; // 441: page orientation of tag style 1 when installcode is 32
    double qtycalcspacingfraction = 0; // 442: quantity calculator: fraction of a spacing
    bool parmline443 = false; // 443: function-code generator: stock run notes
    int32_t parmline449 = 0; // 449: 1 or more: job numbers from it up ignored
    bool parmline450 = false; // 450: bar-list screen: line checks on leaving a line
    bool parmline451 = false; // 451: estimating list printout
    double tagstyle5offset = 0; // 452: tag style 5 (label printer): position offset
    bool zeroweightwarning = false; // 455: "The Line Weight is Zero on Line" warning
    bool parmline456 = false; // 456: estimating list printout: structure column
    bool parmline457 = false; // 457: automatic marks: identical line with a different mark
    bool parmline458 = false; // 458: bill of lading report and mill certificate list
    bool parmline459 = false; // 459: detailing printouts: the release's fabrication information
    int32_t parmline460 = 0; // 460: function-code generator
    bool estlistnograde = false; // 461: estimating list printout: the texts "Gr60", "Gr420"
    bool parmline462 = false; // 462: bender bar codes of bend type 25
    bool parmline463 = false; // 463: delivery printout
    int32_t placementbottomtext = 0; // 464: placement list: choice of the bottom left text
    bool parmline465 = false; // 465: bar-list grid in estimating mode: moving on from column 37
    double formularoundupadd = 0; // 466: length formulas with a division: added to the quantity
    bool parmline467 = false; // 467: tag styles 21 and 39
    bool sqlstore = false; // 468: the SQL store is in use
    bool sqlonetimecreate = false; // 469: the SQL database is created once from the files
    bool sqldualwrite = false; // 470: writers write the files as well as the SQL store
    bool sqlreadflat = false; // 471: readers read the files even when the SQL store is in use
    bool jobtrackerused = false; // 480: the Rez Izadeda web service is in use
    std::string jobtrackerurl; // 481 (or 482+483): Rez Izadeda base address
    bool jobtrackerinitswitch = false; // 484: the setup menu offers to initialise the web database
    // 485: a PEM file (a path on a mapped drive) of a private certificate authority the client
    // trusts beside the system's; blank: the system's only.
    std::string jobtrackercafile;
    double jtmqroffsetx = 0; // 486: tags: QR code moved left by this amount
    double jtmqroffsety = 0; // 487: tags: QR code moved up by this amount
    double jtmqrmodulesize = 0; // 488: module size of the QR code
    std::string parmline489; // 489: tag run
    std::string parmline490; // 490: bar-list printout
    bool jtmqrcodeonstub = false; // 492: tag style 41 prints the QR code on the stub
    bool parmline500 = false; // 500: tag length formulas
    bool parmline501 = false; // 501: detailing printouts: label list columns
    bool parmline502 = false; // 502: pricing screen
    bool parmline503 = false; // 503: shipment screen: job and release files updated from a shipper
    bool estpricparmfolder = false; // 504: pricing parameters are kept in the ESTIMATE\PRICPARM folder
    bool parmline505 = false; // 505: automatic marks of generated lines
    std::string parmline506group; // 506: tag run
    bool parmline507 = false; // 507: releases screen, on activation
    bool parmline508 = false; // 508: jobs screen, on loading: the job master modify lock
    bool parmline509 = false; // 509: bar-list printout: received-by block
    bool parmline510 = false; // 510: releases grid: shipper and load number columns
    bool parmline511 = false; // 511: estimating list printout: line weight column
    bool parmline512 = false; // 512: text report printing: load lists in portrait
    bool parmline513 = false; // 513: tag run
    int32_t parmline514 = 0; // 514: tag run
    bool parmline515 = false; // 515: bend-shape pictures
    bool parmline516 = false; // 516: function-code inputs of the bar-list screen (MACR)
    bool parmline517 = false; // 517: bend-type sheet after a printout
    bool parmline520 = false; // 520: function-code generator (function 19)
    bool parmline521 = false; // 521: function-code generator
    bool parmline522 = false; // 522: openings and footings generator
    bool estbendhlm = false; // 523: estimating: the bend field is entered as H, L or M
    bool parmline524 = false; // 524: bar-list grid: leftmost column
    bool parmline525 = false; // 525: estimating list printout: price breakdown
    bool parmline526 = false; // 526: macro formulas
    int32_t parmline527 = 0; // 527: detailing printout layout (2 selects a variant)
    bool parmline528 = false; // 528: a bar list whose lines carry T or S is not recreated
    bool parmline529 = false; // 529: checklist, delivery and estimating printouts: the print date
    bool parmline530 = false; // 530: bar-list screen: splitting of long straight bars
    bool parmline531 = false; // 531: job master loading with local copies
    bool estmultfield = false; // 532: estimating multiplier field of the bar-list screen
    bool parmline533 = false; // 533: bar-list grid: the EP column is column 17 instead of 3
    bool parmline534 = false; // 534: delivery printout
    bool parmline535 = false; // 535: delivery printout
    bool parmline536 = false; // 536: pricing calculation
    double parmline537 = 0; // 537: tag style 14
    bool parmline538 = false; // 538: function-code generator
    bool parmline539 = false; // 539: function-code generator (function 20)
    int32_t nextordernumber = 0; // 540: releases screen: order number offered for a new release
    bool parmline541 = false; // 541: tag style 38 and the colour band page
    bool parmline542 = false; // 542: detailing printouts: total quantity and length columns
    bool parmline543 = false; // 543: pricing report text file
    bool parmline544 = false; // 544: detailing printouts: multiplier and each columns
    bool linlabel = false; // 545: delivery printouts say "Lin" instead of "Lines"
    bool parmline546 = false; // 546: bar-list printout
    double parmline547 = 0; // 547: bar-list printout with unit prices
    bool parmline548 = false; // 548: length texts under 49 inches
    bool stiffenerzonetext = false; // 549: generated lines say "Zone" instead of "Stiffener"
    bool placinglineranges = false; // 550: placing list: asks for pairs of line ranges to print
    std::string parmline551; // 551: placing list question ("Y" or "A")
    double parmline552 = 0; // 552: tag style 38
    double parmline553 = 0; // 553: tag style 38
    std::string nobarlistsuffix; // 554: no bar list may be created for a release whose name ends
    int32_t linesperbarlstscreen = 0; // 555: lines per bar-list screen
    bool parmline556 = false; // 556: detailing printouts
    bool parmline557 = false; // 557: pricing report text file
    bool parmline558 = false; // 558: bar-list printout
    bool parmline559 = false; // 559: dimension placement on bend-shape pictures
    std::string panelautomark; // 560: automatic marks of wall panels: "A" asks, "Y" marks
    int32_t beamnotesmode = 0; // 561: beam line notes (2 turns them on)
    bool parmline562 = false; // 562: tagging choices screen
    bool printinblack = false; // 563: colours named on printouts print as black
    bool parmline564 = false; // 564: file names of bend-shape pictures (.WMF)
    bool parmline565 = false; // 565: print button of the print preview
    int32_t linesperjobscreen = 0; // 566: lines per jobs and releases screen
    int32_t parmline567 = 0; // 567: structural function inputs (1 to 8 after "-")
    bool parmline568 = false; // 568: estimating list printout: totals chart
    bool parmline569 = false; // 569: macro formulas
    bool parmline570 = false; // 570: tag styles 38 and 42
    std::string pdfreaderfile; // 571: program file of the PDF reader in the Adobe program folder
    bool rsreleases = false; // 572: release names ending "RS_" mark RS releases
    bool parmline574 = false; // 574: print button of the print preview
    bool parmline575 = false; // 575: detailing printouts
    bool parmline576 = false; // 576: delivery printout: fabrication date
    std::string relmatcodedefault; // 577: releases screen: material code offered for a release
    bool parmline578 = false; // 578: function-code lines
    std::string printbarshapes; // 579: placement list: whether the bent bar shape is printed
    std::string printrelcolumn; // 580: detailing printouts print the F (REL) column on each line
    bool commentstopscopy = false; // 581: a comment line stops the copy from above
    int32_t parmline582 = 0; // 582: bill of lading report
    bool parmline583 = false; // 583: tagging choices: the override box starts checked
    double tagpicturescale = 0; // 584: scale of the bend-shape picture on tags
    bool placingtotalsbreakout = false; // 585: placing list: offers to break out its totals chart
    bool asktagstyle = false; // 586: the tag run asks for the tag style number
    bool parmline587 = false; // 587: tag character and colour choices are saved on the release
    double parmline588 = 0; // 588: bar-list grid set-up
    double parmline589 = 0; // 589: bar-list screen layout: extra width in inches
    bool parmline590 = false; // 590: detailing printouts
    bool parmline591 = false; // 591: delivery printout: the bend types of the release
    std::string estcsvfolder; // 592: estimating list printout: drive or folder of its CSV export
    double parmline593 = 0; // 593: bender data
    bool parmline594 = false; // 594: tag style 14
    bool parmline595 = false; // 595: detailing printouts: totals chart by kind
    bool parmline596 = false; // 596: detailing printouts: percentage and weight columns
    bool whitebackground = false; // 597: white background on the bar-list screen
    bool gridrowcolourmode = false; // 597: "B": grid row colour mode (never cleared)
    int32_t gridcolour = 0; // 598: colour for grid cells of the bar-list screen
    bool parmline599 = false; // 599: function-code generator
    bool parmline600 = false; // 600: bar-list grid: extra left column in detailing mode
    bool zipstoreon = false; // 601: data files are kept in the zip store
    std::string workfolder; // 602: drive of the local work copies of data files
    std::string acadcopyfolder; // 603: folder that receives a copy of the CAD callout file
    std::string parmline604; // 604: tag run
    bool parmline605 = false; // 605: next mark generation
    bool tagzerowarnoff = false; // 606: the "Tag Length is Zero" warning of the line check
    bool parmline607 = false; // 607: estimating option
    bool parmline608 = false; // 608: detailing printouts: paper size choice
    std::string parmline609; // 609: bar-list printout
    bool shortbarlength = false; // 610: short bar shown as "x" and its length
    std::string parmline611; // 611: detailing printouts (tested for "Y" and "N")
    bool parmline612 = false; // 612: accessories line of printouts
    int32_t barlstrowcolour = 0; // 613: active-row colour of the bar-list screen (-1 none)
    bool jobrowhighlightoff = false; // 613: "J-1": no active-row highlighting on the jobs screen
    int32_t rowbackcolour = 0; // 613: "JF" shade 1 to 9 of the jobs screen active row
    bool relrowhighlightoff = false; // 613: "R-1": no row highlighting, releases screen
    int32_t relrowshade = 0; // 613: "RF" shade 1 to 9 of the releases screen active row
    int32_t parmline614 = 0; // 614: accessory units of a line
    bool parmline615 = false; // 615: length text of the bar-code header
    std::string parmline616; // 616: function-code generator
    bool hookwarnoff = false; // 617: the "Short Hook Length" warning of the line check is not shown
    bool parmline618 = false; // 618: printing a bar-list file and inserting a file: scan for errors
    std::string tag39phone3901;  // 651: tag style 39, the telephone number in the heading of variation 3901
    std::string tag39phoneother; // 652: tag style 39, the telephone number in the heading of the other variations

    // Line 3 key words, read by the closing steps of every application.
    bool eraseduplicates = false;    // "ERASEDUPLICATES": the jobs screen blanks repeated jobs
    bool debugedb = false;           // "DEBUGEDB" anywhere: SQL store trace messages
    bool debugbarcode = false;       // "DEBUGBARCODE" anywhere: bar-code drawing messages
    bool debugtrace = false;         // "DEBUGTRACE": numbered trace while a bar list is saved
    bool debugbarcode062513 = false; // "DEBUGBARCODE062513": BVBS test variant (never cleared)
    bool debugbarcode080813 = false; // "DEBUGBARCODE080813": second variant (never cleared)
    bool debugqbi = false;           // "DEBUGQBI": QuickBooks interface trace messages
    bool debugjtm = false;           // "DEBUGJTM": Rez Izadeda client trace messages
    bool copyvalidfiles = false;     // "VALIDDATANDDETCOPYTOFOLDER": copy valid .DAT/.DET files
    bool debugsqlconversion = false; // the SQL conversion trace key word

    // Derived by the closing steps.
    bool sitecode101 = false;      // line 312 holds 101
    bool sitecode102 = false;      // line 312 holds 102
    bool tagvariation20 = false;   // tagvariation (line 305) is 20
    bool vistrelorders = false;    // installation code 4 and the job-scheduling program exists
    bool dimletterorderok = false; // line 307 is an arrangement of the twelve dimension letters
    int32_t detprintrows = 0;      // rows of the detailing printouts (24 when 0)

    // Settings without a preference line, empty unless set.
    std::string qorvintownline;  // tag style 41 with custswitch56: the firm's town under its name
    std::string qorvinphoneline; // tag style 41 with custswitch56: the firm's telephone line
    bool uppercasenotes = false;  // notes of generated comment lines upper-cased

    // Filled by the shipment screen and the bill of lading; emptied by every application.
    std::array<std::array<int32_t, 13>, 101> shippertable{};

    friend bool operator==(const settings&, const settings&) = default;
};

// The one instance.
extern settings cfg;

// Puts every setting back to its value before any preference was applied.
void reset_settings();

} // namespace tlv
