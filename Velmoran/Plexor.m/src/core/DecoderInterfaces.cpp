/*
 * Defines two interface identifiers, each taken from its interface's ClassId().
 */
#include <ZUKISktConstraintDecoder.h>
#include <ZUKISktContextProvider.h>

const IID IID_ZUKISktConstraintDecoder = ZUKISktConstraintDecoder::ClassId();
const IID IID_ZUKISktContextProvider = ZUKISktContextProvider::ClassId();
