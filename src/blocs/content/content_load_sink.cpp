/*
 * Defines the interface's virtual destructor out of line, in one translation unit.
 */
#include "content_load_sink.h"

ContentLoadSink::~ContentLoadSink() = default;
