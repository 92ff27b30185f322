// The agency's addresses by model and year, on host settings of the test.

#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "app/DireccionesAEAT.h"
#include "support/AplicacionPrueba.h"
#include "support/RaizTemporal.h"

namespace {

// Compares the address given for a model, a year and a draft flag with a table of expected
// strings. The fixture writes five host settings into a temporary root and builds the application
// there; the functions under test take no application argument, so the object has to exist while
// they run. Rows of the table feed one parametrised test, and two further tests cover a root
// without settings and the presentation call, which has no draft flag.
struct TCasoUrl {
  int Modelo;
  int Ejercicio;
  bool Borrador;
  const char* Direccion;  // "@" stands for the file's name
};

// The AEATSERVICIOS host of the fixture without its closing slash, the form in which the expected
// addresses carry it.
const char* const kServicios = "https://servicios.prueba";

class UrlAEAT : public ::testing::TestWithParam<TCasoUrl> {
 protected:
  void SetUp() override {
    raiz.Escribir("SERVICIOS.VZK", {"AEATINICIO=inicio.prueba", "AEATSERVICIOS=https://servicios.prueba/",
                                    "AEATSEDE=sede.prueba", "AEAT2010=https://s2010.prueba",
                                    "AEAT390=https://p390.prueba"});
    a = AplicacionEnRaiz(raiz);
  }
  // Declared before the application, so it is destroyed after it and the folder outlives its user.
  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
};

TEST_P(UrlAEAT, DireccionDelModelo) {
  const TCasoUrl& c = GetParam();
  // The year goes before the model here, while TCasoUrl lists the model first; both are int, so a
  // swap would compile. The file name holds a space and an ampersand because either one left
  // unescaped would break the query: "M 1&2.TXT" has to arrive as M%201%262.TXT.
  EXPECT_EQ(ObtenerUrlAEAT(c.Ejercicio, c.Modelo, "M 1&2.TXT", c.Borrador).toStdString(),
            QString(c.Direccion).replace("@", "M%201%262.TXT").toStdString());
}

// Rows come in groups that differ in one input. For 303 the draft flag turns ie13030a into
// ie13030b; for 200 the years 2009 to 2011 change page or host and 2012 falls back to the start
// page, as do 190 in 2021 and 390 in 2011. Expected strings without "@" pass through the
// replacement unchanged.
INSTANTIATE_TEST_SUITE_P(
    Tabla, UrlAEAT,
    ::testing::Values(
        TCasoUrl{111, 2015, false,
                 "https://servicios.prueba/es13/h/servurls.html?WEB=INTERNET&PRG=111&EJE=0000&URL=PIR&EXT=?FIC=@"},
        TCasoUrl{111, 2019, true,
                 "https://servicios.prueba/es13/h/servurls.html?WEB=INTERNET&PRG=111&EJE=0000&URL=BOR&EXT=?FIC=@"},
        TCasoUrl{303, 2016, false, "https://servicios.prueba/es13/h/ie13030a.html?fic=@"},
        TCasoUrl{303, 1999, true, "https://servicios.prueba/es13/h/ie13030b.html?fic=@"},
        TCasoUrl{180, 2013, false,
                 "https://servicios.prueba/es13/h/servurli.html?WEB=INTERNET&PRG=180&EJE=2013&URL=PIR&EXT=?FIC=@"},
        TCasoUrl{296, 2020, true,
                 "https://servicios.prueba/es13/h/servurli.html?WEB=INTERNET&PRG=296&EJE=2020&URL=IMP&EXT=?FIC=@"},
        TCasoUrl{193, 2011, true,
                 "https://servicios.prueba/es13/h/servurli.html?WEB=INTERNET&PRG=193&EJE=2011&URL=INM&EXT=?FIC=@"},
        TCasoUrl{190, 2010, false,
                 "https://s2010.prueba/es13/h/servurls.html?WEB=INTERNET&PRG=190&EJE=2010&URL=INM&EXT=?FIC=@"},
        TCasoUrl{200, 2009, false,
                 "https://servicios.prueba/es13/h/servurls.html?WEB=INTERNET&PRG=200&EJE=2009&URL=VPI&IDI=E&EXT=?fic=@"},
        TCasoUrl{200, 2010, false,
                 "https://s2010.prueba/es13/h/servurlp.html?WEB=INTERNET&PRG=200&EJE=2010&URL=VPI&IDI=E&EXT=?fic=@"},
        TCasoUrl{200, 2011, false,
                 "https://servicios.prueba/es13/h/servurlp.html?WEB=INTERNET&PRG=200&EJE=2011&URL=VPI&IDI=E&EXT=?fic=@"},
        TCasoUrl{200, 2012, false, "https://inicio.prueba"},
        TCasoUrl{390, 2015, true,
                 "https://servicios.prueba/es13/h/"
                 "servurlp.html?WEB=INTERNET&PRG=390&EJE=2015&VER=1.00&URL=IMP&IDI=E&EXT=?FIC=@"},
        TCasoUrl{390, 2012, false,
                 "https://p390.prueba/es13/h/servurlp.html?WEB=INTERNET&PRG=390&EJE=2012&VER=1.00&URL=PIR&IDI=E&EXT=?FIC=@"},
        TCasoUrl{30314, 2014, false, "https://sede.prueba/AEAT.sede/tramitacion/G414.shtml"},
        TCasoUrl{130, 2015, true, "https://sede.prueba/AEAT.sede/tramitacion/G601.shtml"},
        TCasoUrl{371, 2015, false, "https://sede.prueba/AEAT.sede/tramitacion/G411.shtml"},
        TCasoUrl{347, 2015, false, "https://sede.prueba/AEAT.sede/procedimientoini/GI27.shtml"},
        TCasoUrl{190, 2021, false, "https://inicio.prueba"},
        TCasoUrl{390, 2011, false, "https://inicio.prueba"},
        TCasoUrl{349, 2015, false, "https://inicio.prueba"}));

// A plain TEST, so the fixture's settings are not written and the root has no hosts. An empty
// address is the answer for both calls, not a path without a host.
TEST(UrlAEATSinHosts, SinServidorConfiguradoNoHayDireccion) {
  TRaizTemporal raiz;
  auto a = AplicacionEnRaiz(raiz);
  EXPECT_EQ(ObtenerUrlAEAT(2015, 303, "F.TXT", false), "");
  EXPECT_EQ(ObtenerUrlPresentacionAEAT(2021, 190, "F.TXT"), "");
}

// Expects the same page as the 303 row with the draft flag off, the "a" page and not the "b" one.
TEST_F(UrlAEAT, PresentacionEsSinBorrador) {
  EXPECT_EQ(ObtenerUrlPresentacionAEAT(2015, 303, "F.TXT"), QString(kServicios) + "/es13/h/ie13030a.html?fic=F.TXT");
}

}  // namespace
