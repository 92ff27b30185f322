// The Modelo 349 writer: the type-1, operation and rectification records
// of 2013 by position, the country prefix taken off the operator's number,
// the number's rule of each country from 2013 (none in 2012), the negative
// base and the incomplete rectification, the previous declaration's checks,
// the final file after the type-1 record, and the generator's folder year
// with its missing module up to 2012.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/Aplicacion.h"
#include "common/DisenoRegistro.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/informative/Modelo349.h"

namespace {

QByteArray Leer(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Positions from 1, as the designs give them.
QString Tramo(const QString& Linea, int Desde, int Hasta) { return Linea.mid(Desde - 1, Hasta - Desde + 1); }

RegistroDetalle349 Operador(int Linea, const char* Pais, const char* Nif, double Base) {
  RegistroDetalle349 d;
  InicializarDetalle349(d);
  d.Linea = Linea;
  d.OpPais = QString::fromLatin1(Pais);
  d.OpNif = QString::fromLatin1(Nif);
  d.OpNombre = QStringLiteral("Müller GmbH");
  d.OpClave = QStringLiteral("E");
  d.OpBI = Base;
  return d;
}

class Modelo349 : public testing::Test {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    aplicacion = AplicacionDuvuroEnRaiz(raiz);
  }
  RegistroMaestro349 Abierto(int Ejercicio) {
    RegistroMaestro349 m;
    InicializarMaestro349(m);
    m.Ejercicio = Ejercicio;
    m.Periodo = QStringLiteral("1T");
    m.NIFDeclarante = QStringLiteral("B12345674");
    m.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    m.TelefonoContacto = QStringLiteral("915551234");
    m.NombreContacto = QStringLiteral("Ana Pérez");
    m.RutaFichero = salida.path();
    m.NombreFichero = QStringLiteral("349_%1_1T_EMP1.349").arg(Ejercicio);
    AbrirFichero349(m);
    return m;
  }
  QStringList Errores(const RegistroMaestro349& m) const {
    QStringList r;
    for (int i = 1; i <= m.NumeroErrores; ++i) r << m.Errores[i];
    return r;
  }
  QStringList Final(const RegistroMaestro349& m) const {
    QStringList l = QString::fromLatin1(Leer(QDir(salida.path()).filePath(m.NombreFichero))).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
  }

  TTrabajoLocalPrueba trabajo;
  TRaizTemporal raiz;
  QTemporaryDir salida;
  std::unique_ptr<TAplicacion> aplicacion;
};

TEST_F(Modelo349, LosRegistrosDe2013PorPosicion) {
  RegistroMaestro349 m = Abierto(2013);
  GrabarDetalle349(m, Operador(2, "DE", "DE123456789", 1500.00));
  RegistroDetalle349 r = Operador(3, "FR", "FR12345678901", 250.50);
  r.Rectificativa = true;
  r.RecEje = 2012;
  r.RecPer = QStringLiteral("4T");
  r.RecBI = 1000.00;
  GrabarDetalle349(m, r);
  GenerarModelo349(m);
  EXPECT_TRUE(m.Listado) << Errores(m).join('\n').toStdString();
  const QStringList l = Final(m);
  ASSERT_EQ(l.size(), 3);
  for (const QString& x : l) EXPECT_EQ(x.size(), 500);
  // Type 1.
  EXPECT_EQ(Tramo(l[0], 1, 17), "13492013B12345674");
  EXPECT_EQ(Tramo(l[0], 58, 67), "T915551234");
  EXPECT_EQ(Tramo(l[0], 108, 137), "3490000000000  00000000000001T");
  EXPECT_EQ(Tramo(l[0], 138, 185), "000000001000000000150000000000001000000000025050");
  // The operation: the number without its prefix, the base signed.
  EXPECT_EQ(Tramo(l[1], 1, 17), "23492013B12345674");
  EXPECT_EQ(Tramo(l[1], 18, 75), QString(58, ' '));
  EXPECT_EQ(Tramo(l[1], 76, 92), "DE123456789      ");
  EXPECT_EQ(Tramo(l[1], 133, 146), "E0000000150000");
  EXPECT_EQ(Tramo(l[1], 147, 500), QString(354, ' '));
  // The rectification: blanks where the base was, then the period's data.
  EXPECT_EQ(Tramo(l[2], 76, 92), "FR12345678901    ");
  EXPECT_EQ(Tramo(l[2], 134, 146), QString(13, ' '));
  EXPECT_EQ(Tramo(l[2], 147, 178), "20124T00000000250500000000100000");
  EXPECT_EQ(Tramo(l[2], 179, 500), QString(322, ' '));
}

TEST_F(Modelo349, UnaBaseNegativaSeEscribeConNYSeAvisa) {
  RegistroMaestro349 m = Abierto(2013);
  GrabarDetalle349(m, Operador(2, "PT", "123456789", -10.00));
  EXPECT_EQ(Errores(m), QStringList{"La Base Imponible no puede ser negativa"});
  EXPECT_EQ(m.NIFErrores[1], "123456789");
  EXPECT_EQ(m.PaisErrores[1], "PT");
  GenerarModelo349(m);
  EXPECT_FALSE(m.Listado);
  EXPECT_EQ(Tramo(Final(m)[1], 134, 146), "N000000001000");
}

struct CasoNIF {
  const char* Pais;
  const char* Numero;
  const char* Mensaje;  // after "Línea n. number"
};

class Modelo349NIF : public testing::TestWithParam<CasoNIF> {};

TEST_P(Modelo349NIF, PorPais) {
  EXPECT_EQ(ComprobarNIF349(QString::fromLatin1(GetParam().Pais), QString::fromLatin1(GetParam().Numero)),
            QString::fromUtf8(GetParam().Mensaje));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Modelo349NIF,
    testing::Values(CasoNIF{"DE", "123456789", ""},
                    CasoNIF{"DE", "12345678", ". N.I.F. incorrecto. Debe contener 9 caracteres numéricos"},
                    CasoNIF{"GB", "1234567", ". N.I.F. incorrecto. Debe contener 5, 9 ó 12 caracteres"},
                    CasoNIF{"GB", "AB123", ""},
                    CasoNIF{"FR", "12345678901", ""},
                    CasoNIF{"BG", "12345678A", ". N.I.F. incorrecto. Sólo puede contener caracteres numéricos"},
                    CasoNIF{"BG", "1234567", ". N.I.F. incorrecto. Debe contener 9 ó 10 caracteres numéricos"},
                    CasoNIF{"CZ", "1234567", ". N.I.F. incorrecto. Debe contener 8, 9 ó 10 caracteres numéricos"},
                    CasoNIF{"RO", "1", ". N.I.F. incorrecto. Debe contener entre 2 y 20 caracteres numéricos"},
                    CasoNIF{"RO", "123456789012", ""}, CasoNIF{"ES", "X", ""}, CasoNIF{"HR", "1", ""}));

TEST_F(Modelo349, LosMensajesDeLineaDesde2013) {
  RegistroMaestro349 m = Abierto(2013);
  GrabarDetalle349(m, Operador(3, "DE", "12345678", 100));
  GrabarDetalle349(m, Operador(4, "DE", "DE123456789", 100));
  RegistroDetalle349 blancos = Operador(5, "PT", "123456789", 100);
  blancos.Rectificativa = true;
  blancos.RecEje = 2012;
  GrabarDetalle349(m, blancos);  // RecPer of two blanks is a period given
  RegistroDetalle349 sinEjercicio = blancos;
  sinEjercicio.RecPer = QStringLiteral("1T");
  sinEjercicio.RecEje = 0;
  GrabarDetalle349(m, sinEjercicio);
  EXPECT_EQ(Errores(m), QStringList({"Línea 3. 12345678. N.I.F. incorrecto. Debe contener 9 caracteres numéricos",
                                     "Faltan datos en la línea de rectificación"}));
  // 2012 checks no line.
  RegistroMaestro349 m2012 = Abierto(2012);
  GrabarDetalle349(m2012, Operador(3, "DE", "12345678", -100));
  GrabarDetalle349(m2012, sinEjercicio);
  EXPECT_EQ(m2012.NumeroErrores, 0);
}

TEST_F(Modelo349, LaDeclaracionAnteriorYElContacto) {
  RegistroMaestro349 m = Abierto(2013);
  m.Complementaria = true;
  m.TelefonoContacto.clear();
  GenerarModelo349(m);
  EXPECT_EQ(Errores(m), QStringList({"Falta Número de Declaración anterior en Declaración Complementaria o Sustitutiva",
                                     "Teléfono de contacto sin contenido"}));
  RegistroMaestro349 s = Abierto(2013);
  s.Sustitutiva = true;
  s.Anterior = QStringLiteral("3470000000001");
  s.NombreContacto.clear();
  GenerarModelo349(s);
  EXPECT_EQ(Errores(s), QStringList({"Número de Declaración anterior incorrecto", "Persona de contacto sin contenido"}));
  EXPECT_EQ(Tramo(Final(s)[0], 121, 135), " S3470000000001");
}

TEST_F(Modelo349, HastaEl2012ValidaElGeneradorDelAno) {
  EXPECT_EQ(AnoGenerador349(2011), 2031);
  EXPECT_EQ(AnoGenerador349(2012), 2012);
  RegistroMaestro349 m = Abierto(2011);
  GrabarDetalle349(m, Operador(2, "DE", "DE123456789", 100));
  GenerarModelo349(m);
  EXPECT_FALSE(m.Listado);
  EXPECT_EQ(Errores(m), QStringList{"No existe el módulo necesario para generar el modelo 349"});
  // The file is written all the same; 2011 is of the 500-character designs.
  const QStringList l = Final(m);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].size(), 500);
}

TEST(Modelo349Disenos, Hasta2009De250) {
  for (const TDiseno* d : Disenos349()) EXPECT_TRUE(ComprobarDiseno(*d).isEmpty()) << d->Nombre.toStdString();
  EXPECT_EQ(Diseno349Operacion(2009).Longitud, 250);
  EXPECT_EQ(Diseno349Declarante(2009).CampoEnPosicion(108)->Literal, "3430000000000");
  EXPECT_EQ(Diseno349Declarante(2010).CampoEnPosicion(108)->Literal, "3490000000000");
}

}  // namespace

struct CasoNombre349 {
  const char* Nombre;
  const char* Escrito;
};

class Nombres349 : public testing::TestWithParam<CasoNombre349> {};

// The operator's name keeps every letter, each as its plain capital.
TEST_P(Nombres349, CadaLetraDelOperadorSeEscribePlegada) {
  RegistroMaestro349 m;
  InicializarMaestro349(m);
  m.Ejercicio = 2013;
  m.NIFDeclarante = QStringLiteral("B12345674");
  RegistroDetalle349 d = Operador(2, "PL", "PL1234567890", 100);
  d.OpNombre = QString::fromUtf8(GetParam().Nombre);
  QStringList rechazos;
  const QString l = LineaDetalle349(m, d, rechazos);
  EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join('\n').toStdString();
  EXPECT_EQ(Tramo(l, 93, 132), QString::fromUtf8(GetParam().Escrito).leftJustified(40, QLatin1Char(' ')));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Nombres349,
    testing::Values(CasoNombre349{"Łódź", "LODZ"}, CasoNombre349{"Dvořák", "DVORAK"}, CasoNombre349{"Ærø", "AERO"},
                    CasoNombre349{"Œuvre", "OEUVRE"}, CasoNombre349{"Ayşe", "AYSE"},
                    CasoNombre349{"Łódzkie Zakłady Włókiennicze Sp. z o.o.", "LODZKIE ZAKLADY WLOKIENNICZE SP. Z O.O."},
                    CasoNombre349{"Škoda Dvořák s.r.o.", "SKODA DVORAK S.R.O."},
                    CasoNombre349{"Ærø Smørrebrød ApS", "AERO SMORREBROD APS"}));

// A letter the kind cannot write even as a plain letter refuses the file,
// with the field and the record in the list of errors, and no file is
// left half written.
TEST_F(Modelo349, UnOperadorConLetrasSinCabidaSeRechaza) {
  RegistroMaestro349 m = Abierto(2013);
  RegistroDetalle349 d = Operador(2, "EL", "EL123456789", 100);
  d.OpNombre = QString::fromUtf8("Σοφία Papadopoulou");
  GrabarDetalle349(m, d);
  EXPECT_EQ(Errores(m), QStringList{QString::fromUtf8("El campo nombre del operador del registro de operador del modelo "
                                                      "349 tiene letras que no se pueden escribir en el fichero: Σοφία")});
  EXPECT_EQ(m.NumeroRechazos, 1);
}
