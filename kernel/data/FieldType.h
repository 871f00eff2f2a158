#pragma once

// The kinds of values a dataset's field holds.
enum class FieldType { String, Memo, Integer, LargeInt, Float, Money, Date, Time, DateTime, Boolean, Blob };
