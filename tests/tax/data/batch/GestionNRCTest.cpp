// Payment codes of the client companies' returns: which returns ask for a
// code, the request file against its golden copy, the tax-office check,
// the bank's reply read by its positions, and the loading that writes a
// code only into the return the reply line really belongs to.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <tuple>

#include "support/EmpresasClientesPrueba.h"
#include "platform/rtl/Reloj.h"
#include "support/EmpresaPrueba.h"
#include "support/FicheroDorado.h"
#include "support/MensajesGuionados.h"
#include "support/TrabajoLocalPrueba.h"
#include "tax/data/batch/GestionNRC.h"

namespace {

QByteArray Bytes(const QString& Ruta) {
  QFile f(Ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A reply line by the reader's positions: 8-10 model, 11-14 year, 15-16
// period, 19-27 tax id, 28-57 name, 58-59 partner, 60-65 company (where the
// request writes them), 75-86 amount in cents, 141-162 the code, 163-167
// the error.
QByteArray LineaRespuesta(const char* Modelo, const char* Periodo, const char* NIF, const char* Socio,
                          const char* Empresa, const char* Importe, const char* NRC, const char* Error) {
  QByteArray l = "05" + QByteArray("00001") + Modelo + "2015" + Periodo + "EI" + NIF;
  l += QByteArray("NOMBRE DE LA EMPRESA").leftJustified(30, ' ');
  l += Socio;
  l += QByteArray(Empresa).leftJustified(6, ' ');
  l += QByteArray(9, ' ');
  l += Importe;
  l += QByteArray(54, ' ');
  l += QByteArray(NRC).leftJustified(22, ' ');
  l += Error;
  return l.leftJustified(255, ' ');
}

class GestionNRCTest : public TEmpresasClientesPrueba {
 protected:
  void SetUp() override {
    TEmpresasClientesPrueba::SetUp();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
  }
  void TearDown() override {
    FijarReloj(QDateTime());
    TEmpresasClientesPrueba::TearDown();
  }
  QList<TLineaSolicitudNRC> Seleccion(int Periodo, int Modelo, int Banco = 2100) {
    omisiones.clear();
    return LeerDeclaracionesNRC(*a, 2015, Periodo, Banco, Modelo, omisiones);
  }
  static QStringList Claves(const QList<TLineaSolicitudNRC>& l) {
    QStringList c;
    for (const TLineaSolicitudNRC& x : l) c << QStringLiteral("%1/%2/%3").arg(x.Empresa).arg(x.Socio).arg(x.Modelo);
    return c;
  }
  TDatosSolicitudNRC Datos(int Modelo) {
    TDatosSolicitudNRC d;
    d.Ano = 2015;
    d.Periodo = 2;
    d.Banco = 2100;
    d.Modelo = Modelo;
    d.FechaCargo = 20150720;
    d.NIFPresentador = QStringLiteral("B12345674");
    d.Ruta = salida.path();
    return d;
  }

  QList<TOmision> omisiones;
  TTrabajoLocalPrueba trabajo;
  QTemporaryDir salida;
};

// The selection and the round trip run on the local engine; the golden file
// and the loading, which read and write the other companies, on both.
class GestionNRCLocalTest : public GestionNRCTest {};

// The Modelo 111 of EMP1 for the second quarter gives the golden request
// file; the monthly EMP2's return of the same number is not read.
TEST_P(GestionNRCTest, ElFicheroDeSolicitudEsElDorado) {
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP1"), 199, 2015, 2, 531.00, 2));
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP2"), 199, 2015, 2, 80.00, 2));
  const QList<TLineaSolicitudNRC> lineas = Seleccion(2, 2);
  ASSERT_EQ(Claves(lineas), QStringList{QStringLiteral("EMP1/0/111")});
  EXPECT_EQ(lineas[0].NIF, QStringLiteral("B12345674"));
  EXPECT_EQ(lineas[0].Nombre, QStringLiteral("MUÑOZ & HIJOS, S.L."));
  EXPECT_EQ(lineas[0].CCC, QStringLiteral("21000418450200051332"));
  EXPECT_EQ(lineas[0].Letras, QStringLiteral("MUNO"));
  EXPECT_EQ(lineas[0].CodigoAdministracion, 28600);
  EXPECT_EQ(llround(lineas[0].Importe * 100), 53100);
  EXPECT_EQ(TextosOmisiones(omisiones), QStringList{QStringLiteral("No se ha podido leer la contabilidad EMP1B")});
  EXPECT_EQ(AbiertosRango(), QList<int>{});
  EXPECT_FALSE(a->ExisteAplicacion[8]);
  EXPECT_EQ(ComprobarCodigosAdministracion(lineas), QStringList{});
  const QString fichero = GenerarFicheroSolicitudNRC(Datos(2), lineas);
  EXPECT_EQ(fichero, QDir(salida.path()).filePath(QStringLiteral("111_2100.Q99")));
  EXPECT_EQ(DiferenciaConDorado(Bytes(fichero), LeerDorado(QStringLiteral("NRC-solicitud-111_2100.fichero"))), QString());
}

// With no requests the file is a header and a trailer of zero requests.
TEST_P(GestionNRCLocalTest, SinSolicitudesCabeceraYTotales) {
  const QString fichero = GenerarFicheroSolicitudNRC(Datos(1), {});
  EXPECT_EQ(QFileInfo(fichero).fileName(), QStringLiteral("NRC_2100.Q99"));
  const QByteArray bytes = Bytes(fichero);
  ASSERT_EQ(bytes.size(), 2 * 257);
  EXPECT_EQ(bytes.mid(257, 12), QByteArray("080000200000"));
}

// Only returns paid by debit, with an amount and no code yet; "Todos"
// gives the five models in order; a company at another bank gives only
// the lines of its partners whose own accounts are at the bank.
TEST_P(GestionNRCLocalTest, LaSeleccionDeDeclaraciones) {
  const QString e = QStringLiteral("EMP1");
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 199, 2015, 2, 531.00, 2));
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 162, 2015, 2, 120.00, 2));
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 406, 2015, 2, 45.10, 2));
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 409, 2015, 2, 900.00, 2));
  ASSERT_NO_FATAL_FAILURE(Grabar(e, 33, {QStringLiteral("1"), QStringLiteral("3")},
                                 {{QStringLiteral("SOCIO"), QStringLiteral("*")},
                                  {QStringLiteral("NOMCOM"), QStringLiteral("PÉREZ GARCÍA, MARÍA")},
                                  {QStringLiteral("NIF"), QStringLiteral("25296158E")},
                                  {QStringLiteral("LET"), QStringLiteral("PERE")},
                                  {QStringLiteral("CCC"), QStringLiteral("ES9121000418450200051332")}}));
  ASSERT_NO_FATAL_FAILURE(Grabar(e, 33, {QStringLiteral("1"), QStringLiteral("4")},
                                 {{QStringLiteral("NOMCOM"), QStringLiteral("NO SOCIO")},
                                  {QStringLiteral("CCC"), QStringLiteral("21000418450200051332")}}));
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 198, 2015, 2, 300.00, 2, {}, 3));
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 198, 2015, 2, 300.00, 2, {}, 4));
  EXPECT_EQ(Claves(Seleccion(2, 1)), (QStringList{QStringLiteral("EMP1/0/111"), QStringLiteral("EMP1/0/115"),
                                             QStringLiteral("EMP1/0/123"), QStringLiteral("EMP1/0/303"),
                                             QStringLiteral("EMP1/3/130")}));
  EXPECT_EQ(Claves(Seleccion(2, 6)), QStringList{QStringLiteral("EMP1/0/303")});
  const QList<TLineaSolicitudNRC> socio = Seleccion(2, 5);
  ASSERT_EQ(Claves(socio), QStringList{QStringLiteral("EMP1/3/130")});
  EXPECT_EQ(socio[0].NIF, QStringLiteral("25296158E"));
  EXPECT_EQ(socio[0].Letras, QStringLiteral("PERE"));
  EXPECT_EQ(socio[0].CodigoAdministracion, 28600);
  EXPECT_EQ(socio[0].CCC, QStringLiteral("21000418450200051332"));

  // A code already there, nothing to pay, a refund or another payment mode.
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 199, 2015, 2, 531.00, 2, QStringLiteral("1234567890ABCDEF123456")));
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 162, 2015, 2, 0.00, 2));
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 406, 2015, 2, -12.00, 2));
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 409, 2015, 2, 900.00, 1));
  EXPECT_EQ(Claves(Seleccion(2, 1)), QStringList{QStringLiteral("EMP1/3/130")});

  // The company at another bank: its partner at 2100 still asks.
  ASSERT_NO_FATAL_FAILURE(Declaracion(e, 199, 2015, 2, 531.00, 2));
  ASSERT_NO_FATAL_FAILURE(Grabar(e, 12, {QStringLiteral("1")}, {{QStringLiteral("CCC"), QStringLiteral("00490001512310000000")}}));
  EXPECT_EQ(Claves(Seleccion(2, 1)), QStringList{QStringLiteral("EMP1/3/130")});
  EXPECT_EQ(Claves(Seleccion(2, 1, 49)), QStringList{QStringLiteral("EMP1/0/111")});
  // Another quarter, or no valid period, reads nothing.
  EXPECT_EQ(Claves(Seleccion(3, 1, 49)), QStringList{});
  EXPECT_EQ(Claves(Seleccion(5, 1, 49)), QStringList{});
}

// A reply line for EMP1's 111 writes its code there; a line whose tax id
// is not the company's, one with an error code and one without a code
// load nothing and are listed; the partner's 130 goes to the partner's
// return, and a month to the month.
TEST_P(GestionNRCTest, LaRespuestaCargaSoloLoQueCorresponde) {
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP1"), 199, 2015, 2, 531.00, 2));
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP2"), 199, 2015, 2, 80.00, 2, QStringLiteral("VALIDOANTERIOR")));
  ASSERT_NO_FATAL_FAILURE(Grabar(QStringLiteral("EMP1"), 33, {QStringLiteral("1"), QStringLiteral("3")},
                                 {{QStringLiteral("SOCIO"), QStringLiteral("*")}, {QStringLiteral("NIF"), QStringLiteral("25296158E")}}));
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP1"), 198, 2015, 2, 300.00, 2, {}, 3));
  const QByteArray fichero =
      "02 cabecera\r\n" +
      LineaRespuesta("111", "2T", "A11111119", "00", "EMP1", "000000053100", "NRCAJENO00000000000000", "00000") + "\r\n" +
      LineaRespuesta("111", "02", "J99216582", "00", "EMP2", "000000008000", "", "00021") + "\r\n" +
      LineaRespuesta("111", "02", "J99216582", "00", "EMP2", "000000008000", "", "00000") + "\r\n" +
      LineaRespuesta("111", "2T", "B12345674", "00", "EMP1", "000000053100", "1111111111AAAAAAAAAA22", "00000") + "\n" +
      LineaRespuesta("130", "2T", "25296158E", "03", "EMP1", "000000030000", "3333333333CCCCCCCCCC44", "00000") + "\r\n" +
      LineaRespuesta("115", "2T", "B12345674", "00", "EMP1", "000000012345", "5555555555EEEEEEEEEE66", "00000") + "\r\n" +
      "08 totales\r\n";
  const QList<TLineaRespuestaNRC> lineas = LeerRespuestaNRC(fichero);
  ASSERT_EQ(lineas.size(), 6);
  EXPECT_EQ(lineas[3].Codigo, 4);
  EXPECT_EQ(lineas[3].Empresa, QStringLiteral("EMP1  "));
  EXPECT_EQ(lineas[3].Modelo, QStringLiteral("111"));
  EXPECT_EQ(lineas[3].Ejercicio, 2015);
  EXPECT_EQ(lineas[3].Periodo, QStringLiteral("2T"));
  EXPECT_EQ(llround(lineas[3].Importe * 100), 53100);
  EXPECT_EQ(lineas[3].Error, QStringLiteral("0"));
  EXPECT_EQ(lineas[1].Error, QStringLiteral("21"));
  // Cents to the currency.
  EXPECT_EQ(llround(lineas[5].Importe * 100), 12345);

  QList<TOmision> no;
  EXPECT_EQ(IncorporarNRC(*a, lineas, no), 2);
  EXPECT_EQ(Leer(QStringLiteral("EMP1"), 199, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1")}, QStringLiteral("NRC")),
            QStringLiteral("1111111111AAAAAAAAAA22"));
  EXPECT_EQ(Leer(QStringLiteral("EMP1"), 198, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")},
                 QStringLiteral("NRC")),
            QStringLiteral("3333333333CCCCCCCCCC44"));
  // The error line and the empty one never blank the valid code.
  EXPECT_EQ(Leer(QStringLiteral("EMP2"), 199, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1")}, QStringLiteral("NRC")),
            QStringLiteral("VALIDOANTERIOR"));
  EXPECT_EQ(TextosOmisiones(no),
            (QStringList{QStringLiteral("Línea 1. EMP1. Modelo 111: el N.I.F. no es el de la declaración"),
                         QStringLiteral("Línea 2. EMP2. Modelo 111: código de error 21"),
                         QStringLiteral("Línea 3. EMP2. Modelo 111: sin N.R.C."),
                         QStringLiteral("Línea 6. EMP1. Modelo 115: no existe la declaración")}));
  EXPECT_EQ(AbiertosRango(), QList<int>{});
  EXPECT_FALSE(a->ExisteAplicacion[8]);
  EXPECT_EQ(TextoNRCIncorporados(2), QStringLiteral("N.R.C. incorporados: 2"));
}

// The monthly company's reply for February goes to month 2.
TEST_P(GestionNRCLocalTest, UnMesVaAlMes) {
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP2"), 199, 2015, 2, 80.00, 2));
  QList<TOmision> no;
  EXPECT_EQ(IncorporarNRC(*a,
                          LeerRespuestaNRC(LineaRespuesta("111", "02", "J99216582", "00", "EMP2", "000000008000",
                                                          "2222222222BBBBBBBBBB33", "00000")),
                          no),
            1);
  EXPECT_EQ(Leer(QStringLiteral("EMP2"), 199, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1")}, QStringLiteral("NRC")),
            QStringLiteral("2222222222BBBBBBBBBB33"));
}

// The request file handed back as its reply, with a code and no error on
// each line: the reader finds every field the request wrote, and the code
// goes into the company's stored declaration.
TEST_P(GestionNRCLocalTest, LaSolicitudDevueltaComoRespuestaCargaSuNRC) {
  ASSERT_NO_FATAL_FAILURE(Declaracion(QStringLiteral("EMP1"), 199, 2015, 2, 531.00, 2));
  const QList<TLineaSolicitudNRC> seleccion = Seleccion(2, 2);
  ASSERT_EQ(seleccion.size(), 1);
  const QByteArray solicitud = Bytes(GenerarFicheroSolicitudNRC(Datos(2), seleccion));
  QByteArray respuesta;
  for (const QByteArray& l : solicitud.split('\n')) {
    if (!l.startsWith("05")) continue;
    respuesta += l.left(119).leftJustified(140, ' ') + "1111111111AAAAAAAAAA22" + "00000" + "\r\n";
  }
  const QList<TLineaRespuestaNRC> lineas = LeerRespuestaNRC(respuesta);
  ASSERT_EQ(lineas.size(), 1);
  const TLineaSolicitudNRC& s = seleccion[0];
  EXPECT_EQ(lineas[0].Empresa.trimmed(), s.Empresa.trimmed());
  EXPECT_EQ(lineas[0].Socio, s.Socio);
  EXPECT_EQ(lineas[0].NIF.trimmed(), s.NIF.trimmed());
  EXPECT_EQ(lineas[0].Modelo, QString::number(s.Modelo));
  EXPECT_EQ(lineas[0].Ejercicio, 2015);
  EXPECT_EQ(qRound64(lineas[0].Importe * 100), qRound64(s.Importe * 100));
  QList<TOmision> no;
  EXPECT_EQ(IncorporarNRC(*a, lineas, no), 1);
  EXPECT_TRUE(no.isEmpty()) << TextosOmisiones(no).join('\n').toStdString();
  EXPECT_EQ(Leer(QStringLiteral("EMP1"), 199, {QStringLiteral("2015"), QStringLiteral("2"), QStringLiteral("1")}, QStringLiteral("NRC")),
            QStringLiteral("1111111111AAAAAAAAAA22"));
}

// An error line is listed with the description its code has in table
// 907 (type 3000); a code the table does not hold is listed bare.
TEST_P(GestionNRCLocalTest, ElErrorSeListaConSuDescripcion) {
  namespace ep = empresa_prueba;
  a->CerrarFichero(907);
  a->CrearFichero900 = [this](int n) {
    if (n != 907) {
      a->Fichero900[n] = a->ConstruirFichero900(n);
      return;
    }
    a->Fichero900[n] = ep::TablaSistema({ep::Entero("TIP"), ep::Entero("COD"), ep::Texto("NOM", 60)},
                                        QStringLiteral("TIP;COD"),
                                        {{3000, 21, "Cuenta inexistente"}, {1, 21, "Otra tabla"}});
  };
  QList<TOmision> no;
  EXPECT_EQ(IncorporarNRC(*a,
                          LeerRespuestaNRC(LineaRespuesta("111", "2T", "B12345674", "00", "EMP1", "000000053100", "",
                                                          "00021") +
                                           "\n" +
                                           LineaRespuesta("111", "2T", "B12345674", "00", "EMP1", "000000053100", "",
                                                          "00022")),
                          no),
            0);
  EXPECT_EQ(TextosOmisiones(no), (QStringList{QStringLiteral("Línea 1. EMP1. Modelo 111: código de error 21 (Cuenta inexistente)"),
                                              QStringLiteral("Línea 2. EMP1. Modelo 111: código de error 22")}));
  EXPECT_EQ(DescripcionErrorNRC(0), QString());
}

INSTANTIATE_TEST_SUITE_P(Motores, GestionNRCTest, ::testing::Values(mbLocal, mbFirebird), NombreMotorClientes);
INSTANTIATE_TEST_SUITE_P(Motores, GestionNRCLocalTest, ::testing::Values(mbLocal), NombreMotorClientes);

TEST(RespuestaNRC, ImporteYPeriodos) {
  const QList<TLineaRespuestaNRC> l =
      LeerRespuestaNRC(LineaRespuesta("303", "4T", "B12345674", "00", "EMP1", "000000012345", "X", "00000") + "\n" +
                       QByteArray("05corta\n") + "\n");
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[1].Modelo, QStringLiteral("0"));
  EXPECT_EQ(l[1].Empresa, QString());
  EXPECT_EQ(l[1].Error, QStringLiteral("0"));
  for (const auto& [texto, n] : {std::pair{"1T", 1}, {"4T", 4}, {"01", 1}, {"12", 12}, {"  ", 0}})
    EXPECT_EQ(PeriodoRespuestaNRC(QString::fromLatin1(texto)), n) << texto;
}

// The reply file is found by its name as typed: on this platform a name
// upper-cased would not be found.
TEST(RespuestaNRC, ElFicheroSeLeePorSuNombreTalCual) {
  Mensajes().Limpiar();
  QTemporaryDir carpeta;
  const QString nombre = QDir(carpeta.path()).filePath(QStringLiteral("respuesta_nrc.txt"));
  QFile f(nombre);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("02\r\n" + LineaRespuesta("111", "2T", "B12345674", "00", "EMP1", "000000053100", "N", "00000") + "\r\n08\r\n");
  f.close();
  QList<TLineaRespuestaNRC> lineas;
  EXPECT_TRUE(LeerFicheroRespuestaNRC(nombre, lineas));
  EXPECT_EQ(lineas.size(), 1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{});
  struct TCaso {
    QString Nombre;
    const char* Mensaje;
  };
  for (const TCaso& c : {TCaso{nombre.toUpper(), "No se encuentra el fichero indicado"},
                         TCaso{carpeta.path(), "No se encuentra el fichero indicado"},
                         TCaso{QString(), "Faltan datos para leer fichero de respuesta N.R.C."}}) {
    Mensajes().Limpiar();
    EXPECT_FALSE(LeerFicheroRespuestaNRC(c.Nombre, lineas));
    EXPECT_EQ(lineas.size(), 1);
    EXPECT_EQ(Mensajes().Textos().join(QLatin1Char('#')).toStdString(), std::string(c.Mensaje) + "|");
  }
}

TEST(SolicitudNRC, FaltanDatos) {
  Mensajes().Limpiar();
  EXPECT_TRUE(ComprobarDatosLecturaNRC(2015, 2, 2100, 1));
  EXPECT_TRUE(ComprobarDatosLecturaNRC(2015, 17, 2100, 6));
  EXPECT_EQ(Mensajes().Textos(), QStringList{});
  for (const auto& [ano, periodo, banco, modelo] :
       {std::tuple{0, 2, 2100, 1}, {2015, 5, 2100, 1}, {2015, 0, 2100, 1}, {2015, 2, 0, 1}, {2015, 2, 2100, 0}}) {
    Mensajes().Limpiar();
    EXPECT_FALSE(ComprobarDatosLecturaNRC(ano, periodo, banco, modelo));
    EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Faltan datos para leer declaraciones|")});
  }
  TDatosSolicitudNRC d{2015, 2, 2100, 2, 20150720, QStringLiteral("B12345674"), QStringLiteral("/tmp")};
  Mensajes().Limpiar();
  EXPECT_TRUE(ComprobarDatosSolicitudNRC(d));
  EXPECT_EQ(Mensajes().Textos(), QStringList{});
  for (int i = 0; i < 6; ++i) {
    TDatosSolicitudNRC falta = d;
    if (i == 0) falta.Ano = 0;
    if (i == 1) falta.Periodo = 5;
    if (i == 2) falta.Banco = 0;
    if (i == 3) falta.Modelo = 0;
    if (i == 4) falta.FechaCargo = 0;
    if (i == 5) falta.NIFPresentador = QStringLiteral("  ");
    Mensajes().Limpiar();
    EXPECT_FALSE(ComprobarDatosSolicitudNRC(falta)) << i;
    EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Faltan datos para generar fichero|")}) << i;
  }
}

TEST(SolicitudNRC, NombreFicheroYNombreDeLaSolicitud) {
  EXPECT_EQ(NombreFicheroSolicitudNRC(1, 49), QStringLiteral("NRC_49.Q99"));
  EXPECT_EQ(NombreFicheroSolicitudNRC(2, 2100), QStringLiteral("111_2100.Q99"));
  EXPECT_EQ(NombreFicheroSolicitudNRC(6, 2100), QStringLiteral("303_2100.Q99"));
  EXPECT_EQ(NombreSolicitudNRC(QStringLiteral("EMPRESA"), 7, QStringLiteral("AB")),
            QStringLiteral("EMPRESA").leftJustified(30, QLatin1Char(' ')) + QStringLiteral("07AB    "));
  EXPECT_EQ(NombreSolicitudNRC(QStringLiteral("EMPRESA"), 0, QStringLiteral("EMP123")).size(), 38);
  EXPECT_EQ(NombreSolicitudNRC(QStringLiteral("EMPRESA"), 0, QStringLiteral("EMP123")).right(8), QStringLiteral("  EMP123"));
}

TEST(SolicitudNRC, FaltaCodigoDeAdministracion) {
  TLineaSolicitudNRC empresa{QStringLiteral("EMP1"), 0, 111, {}, {}, 1, {}, 28600, {}};
  TLineaSolicitudNRC socio{QStringLiteral("EMP1"), 3, 130, {}, {}, 1, {}, 0, {}};
  EXPECT_EQ(ComprobarCodigosAdministracion({empresa}), QStringList{});
  EXPECT_EQ(ComprobarCodigosAdministracion({empresa, socio}),
            (QStringList{QStringLiteral("Falta código de administración en la contabilidad "), QStringLiteral("EMP1. 3")}));
  empresa.CodigoAdministracion = 0;
  EXPECT_EQ(ComprobarCodigosAdministracion({socio, empresa}),
            (QStringList{QStringLiteral("Falta código de administración en la contabilidad "), QStringLiteral("EMP1")}));
}

}  // namespace
