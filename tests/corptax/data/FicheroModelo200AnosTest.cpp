// The Modelo 200 files of 2009 to 2012: each year's lines, page ids, page
// list, file name and the fields where its design differs from 2013,
// worked out by hand from the agency's designs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "corptax/data/ModelosPDFSociedades.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"

namespace {

const TIdentificacionPrograma kPrograma{QStringLiteral("DUVURO"), 15200, QStringLiteral("A12345678")};

// One record of each year, cleared, with every mark the file writes set.
struct TRegistros {
  RegistroModelo200_2009 r2009;
  RegistroModelo200_2010 r2010;
  RegistroModelo200_2011 r2011;
  RegistroModelo200_2012 r2012;

  TRegistros() {
    InicializarModelo200_2009(r2009);
    InicializarModelo200_2010(r2010);
    InicializarModelo200_2011(r2011);
    InicializarModelo200_2012(r2012);
    for (int ano = 2009; ano <= 2012; ++ano) {
      RegistroModelo200& r = Base(ano);
      for (int i = 1; i <= r.Marcas.Ultimo(); ++i) r.Marcas[i] = QStringLiteral("0");
      for (int i = 1; i <= 3; ++i) r.LetrasPaginaDID[i] = QStringLiteral("0");
    }
  }

  RegistroModelo200& Base(int ano) {
    switch (ano) {
      case 2009: return r2009;
      case 2010: return r2010;
      case 2011: return r2011;
      default: return r2012;
    }
  }

  TFicheroModelo Construir(int ano) const {
    switch (ano) {
      case 2009: return ConstruirFicheroModelo200_2009(r2009, kPrograma);
      case 2010: return ConstruirFicheroModelo200_2010(r2010, kPrograma);
      case 2011: return ConstruirFicheroModelo200_2011(r2011, kPrograma);
      default: return ConstruirFicheroModelo200_2012(r2012, kPrograma);
    }
  }

  bool Generar(int ano) const {
    switch (ano) {
      case 2009: return GenerarFicheroModelo200_2009(r2009);
      case 2010: return GenerarFicheroModelo200_2010(r2010);
      case 2011: return GenerarFicheroModelo200_2011(r2011);
      default: return GenerarFicheroModelo200_2012(r2012);
    }
  }
};

void ConTodasLasPaginas(RegistroModelo200& r) {
  r.NumeroPaginas2 = 1;
  r.TipoPyG = 2;
  r.HayPagina15 = r.HayPagina16 = r.HayPagina17 = r.HayPagina18 = true;
  r.NumeroPaginas19 = 1;
  r.NumeroPaginas20 = 1;
  r.HayPagina21 = true;
  r.HayPagina22 = true;
  r.NumeroPaginas22 = 2;
}

QString Linea(const TFicheroModelo& f, const QString& etiqueta, int copia = 1) {
  for (const QString& l : f.Lineas) {
    if (l.startsWith(etiqueta) && --copia == 0) return l;
  }
  return QString();
}

QString En(const QString& linea, int posicion, int ancho) { return linea.mid(posicion - 1, ancho); }
QString Ceros(int n) { return QString(n, QLatin1Char('0')); }
QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

// Each year's tags in file order with the length of each line, for the
// record with every optional page.
struct TCasoAno {
  int ano;
  std::vector<std::pair<const char*, int>> lineas;
  const char* vectorLimpio;
};

class AnoModelo200 : public ::testing::TestWithParam<TCasoAno> {};

TEST_P(AnoModelo200, LineasEtiquetasYLongitudes) {
  const TCasoAno& caso = GetParam();
  TRegistros registros;
  ConTodasLasPaginas(registros.Base(caso.ano));
  const TFicheroModelo f = registros.Construir(caso.ano);
  ASSERT_TRUE(f.Rechazos.isEmpty()) << f.Rechazos.join('\n').toStdString();
  std::vector<std::pair<QString, int>> obtenidas;
  for (const QString& l : f.Lineas) obtenidas.push_back({l.left(9), static_cast<int>(l.size())});
  std::vector<std::pair<QString, int>> esperadas;
  for (const auto& [etiqueta, longitud] : caso.lineas) esperadas.push_back({QString::fromLatin1(etiqueta), longitud});
  EXPECT_EQ(obtenidas, esperadas);
}

TEST_P(AnoModelo200, ElRegistroLimpioNoLlevaPaginasOpcionales) {
  const TCasoAno& caso = GetParam();
  TRegistros registros;
  const TFicheroModelo f = registros.Construir(caso.ano);
  ASSERT_TRUE(f.Rechazos.isEmpty()) << f.Rechazos.join('\n').toStdString();
  const QString vector = QString::fromLatin1(caso.vectorLimpio);
  const int ancho = caso.ano == 2009 ? 300 : 600;
  const QString apertura = f.Lineas.value(0);
  EXPECT_EQ(apertura.left(17), QStringLiteral("<T2000") + QString::number(caso.ano) + QStringLiteral("0A0000>"));
  EXPECT_EQ(En(apertura, 337, ancho + 9), vector + Blancos(ancho - static_cast<int>(vector.size())) +
                                              QStringLiteral("</VECTOR>"));
  EXPECT_EQ(apertura.size(), 336 + ancho + 9);
  EXPECT_EQ(f.Lineas.last(), QStringLiteral("</T2000") + QString::number(caso.ano) + QStringLiteral("0A0000>"));
}

const char* const kAntiguas[] = {"<T2000200", "<T200001>", "<T200002>", "<T200003>", "<T200004>", "<T200005>",
                                 "<T200006>", "<T200007>", "<T200008>", "<T200009>", "<T200010>", "<T200011>",
                                 "<T200012>", "<T200013>", "<T200014>", "<T200015>", "<T200016>", "<T200017>",
                                 "<T200018>", "<T200019>", "<T200020>", "<T200021>", "<T200022>"};

TCasoAno Antiguo(int ano, const std::vector<int>& l, const char* vector) {
  TCasoAno c{ano, {}, vector};
  for (std::size_t i = 0; i < 23; ++i) c.lineas.push_back({kAntiguas[i], l[i]});
  if (ano != 2009) c.lineas[0].first = "<T2000201";
  c.lineas.push_back({"<T200022>", l[22]});
  c.lineas.push_back({"<T200DID>", l[23]});
  c.lineas.push_back({"</T200020", 18});
  return c;
}

TCasoAno Caso2012() {
  const char* const ids[] = {"<T2000201", "<T200010>", "<T200020>", "<T200030>", "<T200040>", "<T200050>",
                             "<T200060>", "<T200070>", "<T200080>", "<T200090>", "<T200100>", "<T200110>",
                             "<T200120>", "<T200130>", "<T200140>", "<T200150>", "<T200160>", "<T200170>",
                             "<T200180>", "<T20018B>", "<T200190>", "<T200200>", "<T200210>", "<T200220>",
                             "<T200220>", "<T200DID>", "</T200020"};
  const int l[] = {945, 620, 1874, 836, 564, 751, 445, 853, 513, 377, 2281, 2060, 1516, 925,
                   802, 2847, 2485, 3131, 1832, 581, 920, 1730, 810, 2282, 2282, 287, 18};
  TCasoAno c{2012, {}, "001003004005006007008010011012013014018BDIDFIN"};
  for (std::size_t i = 0; i < std::size(l); ++i) c.lineas.push_back({ids[i], l[i]});
  return c;
}

// Lines are named by their first nine characters: the opening line's
// "<T2000" and the year's first digits, a page's tag, the closing line's
// "</T20002".
INSTANTIATE_TEST_SUITE_P(
    Anos, AnoModelo200,
    ::testing::Values(Antiguo(2009,
                              {645, 651, 1874, 836, 564, 751, 445, 853, 445, 377, 2281, 2060, 1550, 755, 785, 2775,
                               2249, 2536, 1220, 920, 1662, 810, 2282, 333},
                              "001003004005006007008010011012013014DIDFIN"),
                      Antiguo(2010,
                              {945, 653, 1874, 836, 564, 751, 445, 853, 513, 377, 2281, 2060, 1550, 704, 785, 2830,
                               2367, 2944, 1220, 920, 1730, 810, 2282, 333},
                              "001003004005006007008010011012013014DIDFIN"),
                      Antiguo(2011,
                              {945, 616, 1874, 836, 564, 751, 445, 853, 513, 377, 2281, 2060, 1516, 653, 785, 2830,
                               2468, 2621, 1220, 920, 1730, 810, 2282, 287},
                              "001003004005006007008010011012013014DIDFIN"),
                      Caso2012()),
    [](const ::testing::TestParamInfo<TCasoAno>& i) { return std::to_string(i.param.ano); });

TEST(FicheroModelo200_2009, ConTodasLasPaginasElVectorMide72MasBlancos) {
  TRegistros registros;
  ConTodasLasPaginas(registros.r2009);
  const QString apertura = registros.Construir(2009).Lineas.value(0);
  const QString vector = QStringLiteral("001002003004005006007008009010011012013014015016017018019020021022DIDFIN");
  ASSERT_EQ(vector.size(), 72);
  EXPECT_EQ(En(apertura, 337, 300), vector + Blancos(228));
  EXPECT_EQ(apertura.size(), 645);
}

// One field set on a year's record, the line it lands on and what is
// written there.
struct TCasoCampo {
  const char* nombre;
  int ano;
  std::function<void(TRegistros&)> poner;
  const char* etiqueta;
  int posicion;
  QString esperado;
};

class CamposModelo200Anos : public ::testing::TestWithParam<TCasoCampo> {};

TEST_P(CamposModelo200Anos, SeEscribeComoPideElDisenoDelAno) {
  const TCasoCampo& caso = GetParam();
  TRegistros registros;
  caso.poner(registros);
  const TFicheroModelo f = registros.Construir(caso.ano);
  ASSERT_TRUE(f.Rechazos.isEmpty()) << f.Rechazos.join('\n').toStdString();
  const QString linea = Linea(f, QString::fromLatin1(caso.etiqueta));
  ASSERT_FALSE(linea.isEmpty());
  EXPECT_EQ(En(linea, caso.posicion, static_cast<int>(caso.esperado.size())), caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Campos, CamposModelo200Anos,
    ::testing::Values(
        TCasoCampo{"Administracion2009", 2009, [](auto& r) { r.r2009.Administracion = 8600; }, "<T200001>", 11,
                   "08600"},
        TCasoCampo{"FechaRepresentante2009", 2009, [](auto& r) {
                     r.r2009.LocalidadRepres = QStringLiteral("Cádiz");
                     r.r2009.FechaRepresentante = 20091201;
                   },
                   "<T200001>", 234, QStringLiteral("CADIZ") + Blancos(20) + QStringLiteral("01DICIEMBRE 2009")},
        TCasoCampo{"FechaRepresentante2010", 2010, [](auto& r) { r.r2010.FechaRepresentante = 20100315; }, "<T200001>",
                   261, "15MARZO     2010"},
        // 2009 writes TipoPyG whatever mark 26 says; 2010 writes "0".
        TCasoCampo{"TipoPyG2009", 2009, [](auto& r) {
                     r.r2009.TipoPyG = 2;
                     r.r2009.Marcas[26] = QStringLiteral("1");
                   },
                   "<T200001>", 155, "02" + Blancos(7)},
        TCasoCampo{"TipoPyG2010", 2010, [](auto& r) {
                     r.r2010.TipoPyG = 2;
                     r.r2010.Marcas[26] = QStringLiteral("1");
                   },
                   "<T200001>", 157, "00" + Blancos(7)},
        // 2011 has no "0" after TipoPyG; 2012 has it.
        TCasoCampo{"TrasPyG2011", 2011, [](auto& r) { r.r2011.TipoPyG = 1; }, "<T200001>", 152, "01" + Blancos(16)},
        TCasoCampo{"TrasPyG2012", 2012, [](auto& r) { r.r2012.TipoPyG = 1; }, "<T200010>", 155, "010" + Blancos(16)},
        TCasoCampo{"MarcasDe2010", 2010, [](auto& r) {
                     r.r2010.Marcas[58] = QStringLiteral("A");
                     r.r2010.Marcas[57] = QStringLiteral("B");
                     r.r2010.Marcas[45] = QStringLiteral("C");
                   },
                   "<T200001>", 108 + 19, QStringLiteral("A") + Ceros(12) + QStringLiteral("B") + Ceros(15) +
                                              QStringLiteral("C")},
        TCasoCampo{"Marca59De2012", 2012, [](auto& r) { r.r2012.Marcas[59] = QStringLiteral("X"); }, "<T200010>",
                   103 + 40, "X"},
        // 2010 leaves element 38 of page 13 out.
        TCasoCampo{"Pagina13De2010", 2010, [](auto& r) {
                     r.r2010.ImportesPagina13[37] = 37;
                     r.r2010.ImportesPagina13[38] = 999.99;
                     r.r2010.TipoGravamen = 30;
                     r.r2010.ImportesPagina13[39] = 39;
                   },
                   "<T200013>", 11 + 36 * 17, "00000000000003700" + QStringLiteral("3000") + "00000000000003900"},
        TCasoCampo{"TipoGravamen2009", 2009, [](auto& r) { r.r2009.TipoGravamen = 25; }, "<T200013>", 11 + 40 * 17,
                   "2500"},
        TCasoCampo{"TipoGravamen2011", 2011, [](auto& r) { r.r2011.TipoGravamen = 25; }, "<T200013>", 11 + 34 * 17,
                   "2500"},
        TCasoCampo{"TipoGravamen2012", 2012, [](auto& r) { r.r2012.TipoGravamen = 25; }, "<T200130>", 11 + 50 * 17,
                   "2500"},
        // The last percentage of page 15 (3 + 4) after each year's last point.
        TCasoCampo{"UltimoPorcentaje2009", 2009, [](auto& r) {
                     r.r2009.HayPagina15 = true;
                     r.r2009.PorcentajesPagina15[20] = 12.5;
                   },
                   "<T200015>", 11 + 145 * 17 + 18 * 4 + 7, "0125000"},
        TCasoCampo{"UltimoPorcentaje2011", 2011, [](auto& r) {
                     r.r2011.HayPagina15 = true;
                     r.r2011.PorcentajesPagina15[21] = 12.5;
                   },
                   "<T200015>", 11 + 148 * 17 + 19 * 4 + 7, "0125000"},
        TCasoCampo{"UltimoPorcentaje2012", 2012, [](auto& r) {
                     r.r2012.HayPagina15 = true;
                     r.r2012.PorcentajesPagina15[21] = 12.5;
                   },
                   "<T200150>", 11 + 149 * 17 + 19 * 4 + 7, "0125000"},
        TCasoCampo{"OncePorcentaje2009", 2009, [](auto& r) {
                     r.r2009.HayPagina15 = true;
                     r.r2009.PorcentajesPagina15[11] = 7;
                   },
                   "<T200015>", 11 + 106 * 17 + 43, "0700"},
        TCasoCampo{"OncePorcentaje2010", 2010, [](auto& r) {
                     r.r2010.HayPagina15 = true;
                     r.r2010.PorcentajesPagina15[11] = 7;
                   },
                   "<T200015>", 11 + 105 * 17 + 43, "0700"},
        TCasoCampo{"Pagina16De2010", 2010, [](auto& r) {
                     r.r2010.HayPagina16 = true;
                     r.r2010.ImportesPagina16[33] = 1;
                   },
                   "<T200016>", 11 + 32 * 17, "00000000000000100" + Ceros(1786) + QStringLiteral("</T200016>")},
        TCasoCampo{"Pagina18De2009", 2009, [](auto& r) {
                     r.r2009.HayPagina18 = true;
                     r.r2009.ImportesPagina18[14] = 1;
                   },
                   "<T200018>", 11 + 13 * 17, "00000000000000100" + Ceros(918) + Blancos(44)},
        TCasoCampo{"Pagina18De2011", 2011, [](auto& r) {
                     r.r2011.HayPagina18 = true;
                     r.r2011.Texto18_1 = QStringLiteral("Programa I+D");
                   },
                   "<T200018>", 11 + 68 * 17, QStringLiteral("PROGRAMA ID") + Blancos(11)},
        TCasoCampo{"Pagina18bisDe2012", 2012, [](auto& r) { r.r2012.ImportesPagina18bis[33] = 1; }, "<T20018B>",
                   11 + 32 * 17, "00000000000000100</T20018B>"},
        TCasoCampo{"Pagina20De2009", 2009, [](auto& r) {
                     r.r2009.NumeroPaginas20 = 1;
                     r.r2009.ImportesPagina20[20] = 1;
                     r.r2009.ImportesAnoPagina20[1] = 2;
                   },
                   "<T200020>", 497 + 19 * 17, "0000000000000010000000000000000200"},
        TCasoCampo{"Provincia22CeroDe2009", 2009, [](auto& r) { r.r2009.HayPagina22 = true; }, "<T200022>", 519,
                   "00"},
        TCasoCampo{"Provincia22De2009", 2009, [](auto& r) {
                     r.r2009.HayPagina22 = true;
                     r.r2009.Tabla22_3Provincia[2] = 8;
                   },
                   "<T200022>", 519 + 72, "08"},
        TCasoCampo{"Provincia22De2010", 2010, [](auto& r) {
                     r.r2010.HayPagina22 = true;
                     r.r2010.Tabla22_3Provincia[1] = QStringLiteral("08");
                   },
                   "<T200022>", 519, "08"},
        // The payment page: Administracion and the year, 20-character accounts,
        // and the place and date at the end in 2009 and 2010.
        TCasoCampo{"DID2009", 2009, [](auto& r) {
                     r.r2009.Administracion = 8600;
                     r.r2009.FechaDesde = 20090101;
                     r.r2009.Localidad = QStringLiteral("Burgos");
                     r.r2009.Fecha = 20100630;
                   },
                   "<T200DID>", 11, QStringLiteral("0086002009") + QStringLiteral("00A010109")},
        TCasoCampo{"LocalidadYFecha2010", 2010, [](auto& r) {
                     r.r2010.Localidad = QStringLiteral("Burgos");
                     r.r2010.Fecha = 20100630;
                   },
                   "<T200DID>", 283, QStringLiteral("BURGOS") + Blancos(19) + QStringLiteral("30JUNIO     2010</T200DID>")},
        TCasoCampo{"CuentasVacias2010", 2010, [](auto&) {}, "<T200DID>", 222,
                   Ceros(20) + QStringLiteral("0  ") + Ceros(17) + Ceros(20) + QStringLiteral("0")},
        TCasoCampo{"CuentasCopiadas2011", 2011, [](auto& r) {
                     r.r2011.BancoDevolucion = QStringLiteral("21000418450200051332");
                     r.r2011.BancoIngreso = QStringLiteral("20381234561234567890");
                   },
                   "<T200DID>", 217, QStringLiteral("21000418450200051332") + QStringLiteral("0  ") + Ceros(17) +
                                         QStringLiteral("20381234561234567890") + QStringLiteral("0</T200DID>")},
        TCasoCampo{"DevolucionConR2012", 2012, [](auto& r) {
                     r.r2012.BancoDevolucion = QStringLiteral("21000418450200051332");
                     r.r2012.LetrasPaginaDID[1] = QStringLiteral("R");
                   },
                   "<T200DID>", 199, QStringLiteral("R") + Ceros(17) + Ceros(20)}),
    [](const ::testing::TestParamInfo<TCasoCampo>& i) { return std::string(i.param.nombre); });

TEST(FicheroModelo200_2010, ElElemento38DePagina13NuncaLlegaAlFichero) {
  TRegistros registros;
  registros.r2010.ImportesPagina13[38] = 999.99;
  const TFicheroModelo f = registros.Construir(2010);
  ASSERT_TRUE(f.Rechazos.isEmpty());
  EXPECT_FALSE(f.Lineas.join(QString()).contains(QStringLiteral("99999")));
}

// An account that is not 20 characters would shift every later position:
// the file is refused, naming the field and the page.
class CuentasModelo200 : public ::testing::TestWithParam<int> {};

TEST_P(CuentasModelo200, UnaCuentaQueNoMideVeinteRechazaElFichero) {
  TRegistros registros;
  registros.Base(GetParam()).BancoIngreso = QStringLiteral("ES9121000418450200051332");
  const TFicheroModelo f = registros.Construir(GetParam());
  ASSERT_EQ(f.Rechazos.size(), 1);
  EXPECT_TRUE(f.Rechazos[0].contains(QStringLiteral("BancoIngreso"))) << f.Rechazos[0].toStdString();
  EXPECT_TRUE(f.Rechazos[0].contains(QStringLiteral("ingreso o devolución"))) << f.Rechazos[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Anos, CuentasModelo200, ::testing::Values(2009, 2010, 2011, 2012));

// Each year's file name in RutaInternet; a name that is not plain writes
// nothing and says so.
struct TCasoNombre {
  int ano;
  const char* nif;
  const char* esperado;
};

class NombreModelo200 : public ::testing::TestWithParam<TCasoNombre> {};

TEST_P(NombreModelo200, ElFicheroLlevaElNombreDelAno) {
  const TCasoNombre& caso = GetParam();
  QTemporaryDir carpeta;
  TRegistros registros;
  RegistroModelo200& r = registros.Base(caso.ano);
  r.NIF = QString::fromLatin1(caso.nif);
  r.RutaInternet = carpeta.path();
  registros.r2012.NombreFichero = QStringLiteral("B1234567_2012.200");
  Mensajes().Limpiar();
  EXPECT_TRUE(registros.Generar(caso.ano));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
  EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files), QStringList({QString::fromLatin1(caso.esperado)}));
  QFile fichero(carpeta.filePath(QString::fromLatin1(caso.esperado)));
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
  QByteArray esperados;
  TIdentificacionPrograma sinNIF;
  TFicheroModelo f;
  switch (caso.ano) {
    case 2009: f = ConstruirFicheroModelo200_2009(registros.r2009, sinNIF); break;
    case 2010: f = ConstruirFicheroModelo200_2010(registros.r2010, sinNIF); break;
    case 2011: f = ConstruirFicheroModelo200_2011(registros.r2011, sinNIF); break;
    default: f = ConstruirFicheroModelo200_2012(registros.r2012, sinNIF); break;
  }
  for (const QString& l : f.Lineas) esperados += l.toLatin1() + "\r\n";
  EXPECT_EQ(fichero.readAll(), esperados);
}

INSTANTIATE_TEST_SUITE_P(Anos, NombreModelo200,
                         ::testing::Values(TCasoNombre{2009, "B12345678", "B1234567.200"},
                                           TCasoNombre{2010, "b-12345678", "B1234567.200"},
                                           TCasoNombre{2011, "B12345678", "B1234567_2011.200"},
                                           TCasoNombre{2011, "B123", "B123    _2011.200"},
                                           TCasoNombre{2012, "B12345678", "B1234567_2012.200"}),
                         [](const ::testing::TestParamInfo<TCasoNombre>& i) {
                           return std::to_string(i.param.ano) + "_" + std::to_string(i.index);
                         });

TEST(FicheroModelo200_2012, UnNombreConCarpetaNoEscribeNada) {
  QTemporaryDir carpeta;
  TRegistros registros;
  QDir(carpeta.path()).mkdir(QStringLiteral("dentro"));
  registros.r2012.RutaInternet = carpeta.filePath(QStringLiteral("dentro"));
  registros.r2012.NombreFichero = QStringLiteral("../fuera.200");
  Mensajes().Limpiar();
  EXPECT_FALSE(registros.Generar(2012));
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Se ha producido un error en el acceso a la ruta|"}));
  EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("fuera.200"))));
}

}  // namespace
