// Generated from the catalog by tools/gen_catalog; do not edit.
// The C prototype of every entry point, from its SQL declaration. The frame includes it, so a
// definition whose types differ from its declaration does not compile.
#pragma once

#include <ibase.h>

extern "C" {
ISC_LONG* second(const ISC_TIMESTAMP*);
ISC_LONG* minute(const ISC_TIMESTAMP*);
ISC_LONG* hour(const ISC_TIMESTAMP*);
ISC_LONG* dayofmonth(const ISC_TIMESTAMP*);
ISC_LONG* month(const ISC_TIMESTAMP*);
ISC_LONG* quarter(const ISC_TIMESTAMP*);
ISC_LONG* year(const ISC_TIMESTAMP*);
ISC_LONG* dayofyear(const ISC_TIMESTAMP*);
ISC_LONG* r_yearday(const ISC_TIMESTAMP*);
ISC_LONG* dayofweek(const ISC_TIMESTAMP*);
ISC_LONG* r_weekday(const ISC_TIMESTAMP*);
ISC_LONG* r_dow(const ISC_TIMESTAMP*);
ISC_LONG* isleapyear(const ISC_TIMESTAMP*);
ISC_LONG* r_isleapyear(const ISC_LONG*);
ISC_LONG* daysofmonth(const ISC_LONG*, const ISC_LONG*);
ISC_LONG* lastday(const ISC_LONG*, const ISC_LONG*);
ISC_LONG* week(const ISC_TIMESTAMP*);
ISC_LONG* weekofyear(const ISC_TIMESTAMP*);
ISC_LONG* yearofyear(const ISC_TIMESTAMP*);
char* woy(const ISC_TIMESTAMP*);
ISC_LONG* dtime(const ISC_TIMESTAMP*);
ISC_LONG* millisecond(const ISC_TIMESTAMP*);
}
