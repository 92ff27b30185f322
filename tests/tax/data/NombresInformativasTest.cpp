// The names in the informative returns' records (Modelos 180, 190, 193,
// 340, 347, 349), party and declarant: the designs call them alphanumeric,
// so the digits stay, every accented letter folds to its plain capital, and
// Ñ and Ç are kept ("Comunidad Peñalba 12" is "COMUNIDAD PEÑALBA 12").

#include <gtest/gtest.h>

#include <functional>

#include "tax/data/informative/Modelo347.h"
#include "tax/data/informative/Modelo349.h"
#include "tax/data/vat/Modelo340.h"
#include "tax/data/withholding/Modelo180.h"
#include "tax/data/withholding/Modelo190.h"
#include "tax/data/withholding/Modelo193.h"

namespace {

// Puts one name through the line builders of six returns and checks the forty characters each
// writes in its name field. Each case supplies a function that fills its records and returns the
// line, together with the position where the name starts; the single test runs it and compares the
// slice. The name has 41 characters, one more than the field, so the final 2 of "12" is cut and
// the test covers truncation as well as folding.
const QString kNombre = QStringLiteral("Irmãos Müller Çelik, Comunidad Peñalba 12");
// Forty characters: the name cut to the field.
const QString kEscrito = QStringLiteral("IRMAOS MULLER ÇELIK, COMUNIDAD PEÑALBA 1");

// The function in linea builds the records afresh, returns the finished line and adds to the list
// it is given whatever the builder rejects.
struct TCasoNombre {
  const char* nombre;
  std::function<QString(QStringList&)> linea;
  int posicion;  // from 1, as the designs give it
};

// The record type is deduced from the initialiser passed, so &InicializarMaestro347 yields a
// RegistroMaestro347. The year is set after the initialiser has run, so that it cannot be
// overwritten.
template <typename M>
M maestro(void (*Inicializar)(M&)) {
  M m;
  Inicializar(m);
  m.Ejercicio = 2014;
  return m;
}

class NombresInformativas : public testing::TestWithParam<TCasoNombre> {};

TEST_P(NombresInformativas, ElNombreConservaSusCifrasYPliegaLosAcentos) {
  QStringList rechazos;
  const QString linea = GetParam().linea(rechazos);
  // Rejections are checked apart from the text, and printed on failure, because a line can come
  // back with some of its data refused.
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
  // Positions count from 1 and mid from 0: position 36 reads from index 35, which is columns 36 to
  // 75. A line that ends too early gives a shorter slice and fails.
  EXPECT_EQ(linea.mid(GetParam().posicion - 1, 40), kEscrito);
}

INSTANTIATE_TEST_SUITE_P(
    Registros, NombresInformativas,
    testing::Values(
        TCasoNombre{"Declarado347",
                    [](QStringList& r) {
                      RegistroDetalle347 d;
                      // The initialiser comes before the name, here and in the other detail cases
                      // that have one, so the name is not lost to it.
                      InicializarDetalle347(d);
                      d.Nombre = kNombre;
                      return LineaDetalle347(maestro(&InicializarMaestro347), d, r);
                    },
                    36},
        TCasoNombre{"Declarante347",
                    [](QStringList& r) {
                      RegistroMaestro347 m = maestro(&InicializarMaestro347);
                      // In the declarant cases the name belongs to the master record, and its
                      // field starts at 18 in all of them.
                      m.Nombre = kNombre;
                      return LineaDeclarante347(m, false, r);
                    },
                    18},
        TCasoNombre{"Operador349",
                    [](QStringList& r) {
                      RegistroMaestro349 m = maestro(&InicializarMaestro349);
                      // The 349 cases set a period as well as the year.
                      m.Periodo = QStringLiteral("1T");
                      RegistroDetalle349 d;
                      InicializarDetalle349(d);
                      // The operator's country, number and key are filled in too, with the number
                      // carrying the same PT prefix as the country. The name sits further along
                      // than in the other details, at 93, so columns 93 to 132 are compared.
                      d.OpPais = QStringLiteral("PT");
                      d.OpNif = QStringLiteral("PT501234567");
                      d.OpClave = QStringLiteral("E");
                      d.OpNombre = kNombre;
                      return LineaDetalle349(m, d, r);
                    },
                    93},
        TCasoNombre{"Declarante349",
                    [](QStringList& r) {
                      RegistroMaestro349 m = maestro(&InicializarMaestro349);
                      m.Periodo = QStringLiteral("1T");
                      m.Nombre = kNombre;
                      return LineaDeclarante349(m, r);
                    },
                    18},
        TCasoNombre{"Declarado340",
                    [](QStringList& r) {
                      RegistroMaestro340 m;
                      // The 340 records are used as constructed, without an initialiser, so the
                      // year is assigned directly and not through maestro.
                      m.Ejercicio = 2014;
                      RegistroDetalle340 d;
                      d.Nombre = kNombre;
                      return LineaDetalle340(m, d, r);
                    },
                    36},
        TCasoNombre{"Declarante340",
                    [](QStringList& r) {
                      RegistroMaestro340 m;
                      m.Ejercicio = 2014;
                      // The 340 master keeps the declarant's name in NombreEntidad, not in Nombre
                      // as the other masters here do.
                      m.NombreEntidad = kNombre;
                      return LineaDeclarante340(m, r);
                    },
                    18},
        TCasoNombre{"Perceptor190",
                    [](QStringList& r) {
                      RegistroMaestro190 m = maestro(&InicializarMaestro190);
                      RegistroDetalle190 d;
                      InicializarDetalle190(d);
                      d.Nombre = kNombre;
                      // The layout of the recipient's line is obtained from the master, so the
                      // master must be complete, year included, before this call. The position 36
                      // is checked for the layout that a 2014 master gives.
                      return LineaPerceptor190(m, d, DisenoPerceptor190(m), r);
                    },
                    36},
        TCasoNombre{"Retenedor190",
                    [](QStringList& r) {
                      RegistroMaestro190 m = maestro(&InicializarMaestro190);
                      m.Nombre = kNombre;
                      return LineaDeclarante190(m, r);
                    },
                    18},
        TCasoNombre{"Perceptor180",
                    [](QStringList& r) {
                      RegistroDetalle180 d;
                      InicializarDetalle180(d);
                      d.Nombre = kNombre;
                      // The master supplies the return's year and nothing else set by the test;
                      // the name under test is in the detail alone.
                      return LineaDetalle180(maestro(&InicializarMaestro180), d, r);
                    },
                    36},
        TCasoNombre{"Declarante180",
                    [](QStringList& r) {
                      RegistroMaestro180 m = maestro(&InicializarMaestro180);
                      m.Nombre = kNombre;
                      return LineaDeclarante180(m, r);
                    },
                    18},
        TCasoNombre{"Perceptor193",
                    [](QStringList& r) {
                      RegistroDetalle193 d;
                      InicializarDetalle193(d);
                      d.Nombre = kNombre;
                      // As with 180, a temporary master is enough, since it is needed just for
                      // this call.
                      return LineaDetalle193(maestro(&InicializarMaestro193), d, r);
                    },
                    36},
        TCasoNombre{"Declarante193",
                    [](QStringList& r) {
                      RegistroMaestro193 m = maestro(&InicializarMaestro193);
                      // Set after maestro has returned, so the initialiser has already run and the
                      // name stays.
                      m.Nombre = kNombre;
                      return LineaDeclarante193(m, r);
                    },
                    18}),
    [](const testing::TestParamInfo<TCasoNombre>& info) { return std::string(info.param.nombre); });

}  // namespace
