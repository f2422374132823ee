// The replacement and CSV-quoting routines that the blob functions call on texts of any length.
//
// Storage mode, passed by value:
//   0      working memory from malloc, sized for the whole result however long; the caller
//          releases it with free().
//   other  one 32768-byte result buffer from ib_util_malloc, handed to the server as the SQL
//          result; the text is cut at 32767 bytes.
// Either returns a null pointer only when its allocator fails (and intern_excelstring also for
// a null text).
#pragma once

//
// intern_replacestring replaces search by replacement in text: the first occurrence, or every one
// when *all is not 0, comparing through StringUpTab when *ignore_case is not 0. Occurrences never
// overlap and the inserted text is not searched again. An empty search string gives the text
// unchanged. It checks none of its pointers: the caller has ruled out SQL NULL.
//
// intern_excelstring gives the text as one double-quoted CSV field: carriage returns dropped,
// double quotes doubled, at most 32758 characters between the quotes. A null text gives a null
// pointer.
//
// Both are declared with every exported routine in frame/entries.h.
#include "frame/entries.h"
