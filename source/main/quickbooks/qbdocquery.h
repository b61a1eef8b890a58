// Whether QuickBooks already holds a document with a given reference number, asked in a
// session of its own: the duplicate check before a document is created.
#pragma once

#include <string>
#include <string_view>

namespace tlv {

// The kind of document the settings make: "SalesOrder" with qbsalesorders, else "Estimate"
// with qbestimates, else "Invoice" (as qbXML names the queries).
std::string qbquerykind();

// True when QuickBooks holds a document of the configured kind numbered `number`, or answers
// the query with any status but "no match" (1); false for no match and after an error, which
// is shown (its description, titled "Error in QueryInvoices").
bool QueryInvoices(std::string_view number);
// The same for a document of `kind` ("Invoice", "Estimate", "SalesOrder").
bool QueryInvoices(std::string_view number, std::string_view kind);
// The duplicate test of the document creation: QueryInvoices of the number, for the kind the
// settings make or for the kind of the document being made.
bool qbidocumentexists(std::string_view number);
bool qbidocumentexists(std::string_view number, std::string_view kind);

} // namespace tlv
