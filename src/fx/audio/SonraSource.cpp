/*
 * Gives the type builder a name for each member of the bank asset, with the entries of `MD5s`
 * described by a function of their own.
 */
#include "fx/audio/SonraSource.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void SonraSource::WemMd5Ass::Describe(TypeBuilder<WemMd5Ass>& type) {
    type.Field("wemName", &WemMd5Ass::wemName).Field("md5", &WemMd5Ass::md5);
}

void SonraSource::Describe(TypeBuilder<SonraSource>& type) {
    type.Field("source", &SonraSource::source)
        .Field("soundBankInfo", &SonraSource::soundBankInfo)
        .Field("oriName", &SonraSource::oriName)
        .Field("MD5s", &SonraSource::MD5s);
}

} // namespace orrin
