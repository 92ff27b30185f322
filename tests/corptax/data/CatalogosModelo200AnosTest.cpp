// The box catalogues of the 2009, 2010 and 2011 returns as shipped: each
// loads into the engine's design, holds the boxes the returns' rules,
// handlers, carry tables and file pages name with the kind they imply,
// keeps the identification details out of storage, and is found through
// the download list from the installation.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <memory>

#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "corptax/data/ModelosPDFSociedades.h"
#include "Impuesto200Prueba.h"
#include "support/AplicacionPrueba.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"

namespace {

using namespace impuesto200_prueba;

constexpr auto E = TClaseCasilla200::Entrada;
constexpr auto L = TClaseCasilla200::Etiqueta;
constexpr auto M = TClaseCasilla200::Marca;

QSet<QString> Nombres(const QStringList& l) { return QSet<QString>(l.begin(), l.end()); }

// "C0640, C0643", "C0101..C0103" and "T14_1..T14_4" as the names they
// stand for: the digits at the end run, keeping their width.
QStringList Casillas(const char* lista) {
  static const QRegularExpression numero(QStringLiteral("^(.*?)(\\d+)$"));
  QStringList nombres;
  for (const QString& parte : QString::fromLatin1(lista).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString p = parte.trimmed();
    const int puntos = p.indexOf(QStringLiteral(".."));
    if (puntos < 0) {
      nombres << p;
      continue;
    }
    const QRegularExpressionMatch desde = numero.match(p.left(puntos));
    const QRegularExpressionMatch hasta = numero.match(p.mid(puntos + 2));
    EXPECT_TRUE(desde.hasMatch() && hasta.hasMatch() && desde.captured(1) == hasta.captured(1)) << p.toStdString();
    const int ancho = static_cast<int>(desde.captured(2).size());
    for (int n = desde.captured(2).toInt(); n <= hasta.captured(2).toInt(); ++n)
      nombres << desde.captured(1) + QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0'));
  }
  return nombres;
}

QSet<QString> EntradasDe(const TDiseno200& d) {
  QSet<QString> s;
  for (const TDefinicionCasilla200& c : d.Casillas)
    if (c.Clase != L) s.insert(c.Nombre);
  return s;
}

class CatalogoAno : public ::testing::TestWithParam<int> {
 protected:
  const TDiseno200& D() { return DisenoInstalado(GetParam()); }
};

TEST_P(CatalogoAno, NombraSusFuentesYSuAno) {
  EXPECT_TRUE(D().Fuentes.contains(QStringLiteral("Modelo 200"))) << D().Fuentes.toStdString();
  EXPECT_TRUE(D().Fuentes.contains(QString::number(GetParam()))) << D().Fuentes.toStdString();
  EXPECT_GT(D().Casillas.size(), 1400);
}

// The entry kinds every year's form fixes: the typed percentages of
// page 15 are short numbers, the texts of pages 1 and 21, their two dates,
// the special holdings percentage and the five payment check boxes.
TEST_P(CatalogoAno, LasEntradasQueNoSonImportesTienenSuClase) {
  QStringList cortos = Casillas("C0102, C0105, C0107, C0109, C0111, C0113, C0115, C0920, C0152, C0728..C0734, "
                                "C0721, C0921, C0926");
  if (GetParam() == 2009) cortos.removeAll(QStringLiteral("C0926"));
  QMap<QString, TTipoEntrada200> esperadas;
  for (const QString& n : cortos) esperadas[n] = TTipoEntrada200::NumeroCorto;
  for (const QString& n : Casillas("C1020, C1378..C1382")) esperadas[n] = TTipoEntrada200::Texto;
  for (const QString& n : Casillas("C1008, C1383")) esperadas[n] = TTipoEntrada200::Fecha;
  esperadas[QStringLiteral("SumaParticipacionesEspeciales")] = TTipoEntrada200::Numero;
  for (auto it = esperadas.cbegin(); it != esperadas.cend(); ++it) {
    const TDefinicionCasilla200* c = D().Casilla(it.key());
    ASSERT_NE(c, nullptr) << it.key().toStdString();
    EXPECT_EQ(c->Clase, E) << it.key().toStdString();
    EXPECT_EQ(c->Tipo, it.value()) << it.key().toStdString();
  }
  int otras = 0;
  for (const TDefinicionCasilla200& c : D().Casillas) {
    if (c.Clase == E && c.Tipo != TTipoEntrada200::Importe) {
      ++otras;
      EXPECT_TRUE(esperadas.contains(c.Nombre)) << c.Nombre.toStdString();
    }
  }
  EXPECT_EQ(otras, esperadas.size());
  for (const QString& n : Casillas("C1346, C1347, C1349, C1350, C1360")) {
    const TDefinicionCasilla200* c = D().Casilla(n);
    ASSERT_NE(c, nullptr) << n.toStdString();
    EXPECT_EQ(c->Clase, M) << n.toStdString();
  }
  // The rate boxes of the two tables are labels a rule writes.
  for (const char* n : {"C0103", "C1103", "T1417", "B0547", "B0558"}) {
    ASSERT_NE(D().Casilla(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(D().Casilla(QString::fromLatin1(n))->Clase, L) << n;
  }
}

// Every box of each exit handler's list is an entry that raises it.
struct TCasoManejador {
  const char* manejador;
  const char* casillas;
};

TEST_P(CatalogoAno, CadaCasillaDeUnManejadorEsUnaEntradaQueLoLanza) {
  const int ano = GetParam();
  const TCasoManejador casos[] = {
      {"SalidaBasesNegativas", "C0640, C0643, C0646, C0649, C0652, C0655, C0658, C0661, C0664, C0667, C0743, C0275, "
                               "C0608, C0704, C1113, C0725"},
      {"C0559SalidaconCambio", "C0559"},
      {"SalidaCooperativas", "C0673, C0676, C0679, C0682, C0685, C0688, C0691, C0623, C0279, C0587, C1125, C1117, "
                             "C1772, C0907, C0910"},
      {"SalidaDobleImposicionInterna", "C0101, C0102, C0104..C0115, C0735, C0920"},
      {"Salida14_1", "C0563, C0566, C0567, C0568, C0569, C0576, C0581"},
      {"SalidaDobleImposicionInternacional", "C0151..C0159, C0720, C0721, C0728..C0734, C0739, C0921"},
      {"Salida14_2", "C0583, C0399"},
      {"Salida42LIS", "C0090, C0297, C0835, C0838, C0932, C1134, C1137, C1340, C1626"},
      {"SalidaDeduccionActividades", "C0061, C0180, C0198, C0288, C0466, C0472, C0531, C0766, C0768, C0774, C0780, "
                                     "C0786, C0842"},
      {"SalidaDeduccionesDonativos", "C0066, C0201, C0294, C0904, C0929, C0942, C1158, C1631"},
      {"C0619SalidaconCambio", "C0619"}};
  for (const TCasoManejador& caso : casos) {
    QStringList nombres = Casillas(caso.casillas);
    const QString manejador = QString::fromLatin1(caso.manejador);
    if (ano >= 2010) {
      if (manejador == QLatin1String("SalidaCooperativas")) nombres << QStringLiteral("C0935");
      if (manejador == QLatin1String("SalidaDobleImposicionInternacional")) nombres << QStringLiteral("C0134") << QStringLiteral("C0926");
      if (manejador == QLatin1String("Salida42LIS")) nombres << QStringLiteral("C0138");
      if (manejador == QLatin1String("SalidaDeduccionActividades")) nombres << QStringLiteral("C0945");
      if (manejador == QLatin1String("SalidaDeduccionesDonativos")) nombres << QStringLiteral("C0990");
    }
    if (ano == 2011) {
      if (manejador == QLatin1String("Salida42LIS")) nombres << QStringLiteral("C0141");
      if (manejador == QLatin1String("SalidaDeduccionActividades")) nombres << QStringLiteral("C0960");
      if (manejador == QLatin1String("SalidaDeduccionesDonativos")) nombres << QStringLiteral("C0997");
    }
    for (const QString& n : nombres) {
      const TDefinicionCasilla200* c = D().Casilla(n);
      ASSERT_NE(c, nullptr) << ano << " " << n.toStdString();
      EXPECT_EQ(c->Clase, E) << ano << " " << n.toStdString();
      EXPECT_EQ(c->Manejador, manejador) << ano << " " << n.toStdString();
    }
  }
}

// Labels tagged 999 are never stored: the marks and identification details
// the identification data rebuild; the page headings and the stored
// identification labels are not tagged.
TEST_P(CatalogoAno, LasCasillasQueNuncaSeGrabanLlevanEl999) {
  const int ano = GetParam();
  QStringList nunca = Casillas("C0076, C0987, C0988, C1006, C1007, C1009, C1384..C1398, C1400");
  for (int m = 1; m <= 56; ++m) {
    if (m != 27 && D().Casilla(QStringLiteral("C%1").arg(m, 4, 10, QLatin1Char('0'))))
      nunca << QStringLiteral("C%1").arg(m, 4, 10, QLatin1Char('0'));
  }
  // 2011 fills the page headings of pages 2, 19 and 20, the corrections
  // summary, the references and the result's distribution of page 18 on
  // every read.
  if (ano == 2011)
    nunca << Casillas("C1501..C1554, C1601, C1602, C1650..C1656, C1659, C1660, C1664..C1666, NIF2, NIF19, NIF20")
          << QStringLiteral("Nombre2") << QStringLiteral("Nombre19") << QStringLiteral("Nombre20");
  // The headings of pages 19 and 20, which the identification writes, are
  // not among the stored names; nor is the partners' remainder.
  nunca << QStringLiteral("NIF19") << QStringLiteral("Nombre19") << QStringLiteral("NIF20") << QStringLiteral("Nombre20")
        << QStringLiteral("SumaParticipaciones");
  nunca << QStringLiteral("NIF_A_6") << QStringLiteral("Importe13_B1_4") << QStringLiteral("Participacion_B2_6")
        << QStringLiteral("Pais_C1_1") << QStringLiteral("Metodo_19_6") << QStringLiteral("NombrePoder3");
  for (const QString& n : nunca) {
    const TDefinicionCasilla200* c = D().Casilla(n);
    ASSERT_NE(c, nullptr) << ano << " " << n.toStdString();
    EXPECT_EQ(c->Tag, TagNoGrabada200) << ano << " " << n.toStdString();
  }
  // C0027 is written by a rule from 2010 on, so it is stored then.
  ASSERT_NE(D().Casilla(QStringLiteral("C0027")), nullptr);
  EXPECT_EQ(D().Casilla(QStringLiteral("C0027"))->Tag == TagNoGrabada200, ano == 2009);
  for (const char* n : {"Nombre18", "NIFA", "NombreA", "Delegacion2", "AdmCod2", "Administracion2", "NAE",
                        "Banco1", "Banco2", "Desde", "Hasta", "EtiEjercicio", "EtiEjercicio2", "EtiDomiciliacion",
                        "C1399", "SumaParticipacionesEspeciales", "C0060", "C0062"}) {
    const TDefinicionCasilla200* c = D().Casilla(QString::fromLatin1(n));
    ASSERT_NE(c, nullptr) << ano << " " << n;
    EXPECT_NE(c->Tag, TagNoGrabada200) << ano << " " << n;
  }
  EXPECT_EQ(D().Casilla(QStringLiteral("NIF2"))->Tag == TagNoGrabada200, ano == 2011);
  EXPECT_EQ(D().Casilla(QStringLiteral("C1650"))->Tag == TagNoGrabada200, ano == 2011);
  EXPECT_EQ(D().Casilla(QStringLiteral("EtiDomiciliacion"))->TextoFijo, QStringLiteral("Domiciliación"));
}

// The boxes of each page of the return file are on the screen: each page
// holds, besides its heading, as many amount boxes as the year's record
// gives the page (an independent count: the record's bounds).
TEST_P(CatalogoAno, CadaPaginaTieneLasCasillasDelRegistroDelAno) {
  const int ano = GetParam();
  const TLimitesModelo200 l = LimitesModelo200(ano);
  QMap<int, int> casillas;
  for (const TDefinicionCasilla200& c : D().Casillas) {
    if (c.Tag == TagNoGrabada200 || c.Nombre.startsWith(QLatin1String("NIF")) ||
        c.Nombre.startsWith(QLatin1String("Nombre")) || c.Nombre.startsWith(QLatin1String("T14_")))
      continue;
    ++casillas[c.Pagina];
  }
  const std::pair<int, int> paginas[] = {{3, l.Pagina3},   {4, l.Pagina4},   {5, l.Pagina5},   {6, l.Pagina6},
                                         {7, l.Pagina7},   {8, l.Pagina8},   {9, l.Pagina9},   {10, l.Pagina10},
                                         {11, l.Pagina11}, {12, l.Pagina12}, {16, l.Pagina16}, {17, l.Pagina17},
                                         {15, l.Pagina15 + l.Porcentajes15},
                                         // 2011: C1501 to C1554 and twelve of the 2010 boxes come from
                                         // the annexes on every read and are never stored.
                                         {18, l.Pagina18 - (ano == 2011 ? 54 + 12 : 0)},
                                         {20, l.Pagina20 + l.AnoPagina20}};
  for (const auto& [pagina, esperadas] : paginas) EXPECT_EQ(casillas.value(pagina), esperadas) << ano << " " << pagina;
}

INSTANTIATE_TEST_SUITE_P(Anos, CatalogoAno, ::testing::Values(2009, 2010, 2011),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); });

// How the years differ: 2009 has six entries fewer than 2010; 2011 types
// the applied negative bases (with their row as tag) and three more boxes.
TEST(CatalogosModelo200, LasEntradasDeCadaAnoFrenteA2010) {
  const QSet<QString> e2009 = EntradasDe(DisenoInstalado(2009));
  const QSet<QString> e2010 = EntradasDe(DisenoInstalado(2010));
  const QSet<QString> e2011 = EntradasDe(DisenoInstalado(2011));
  EXPECT_EQ(e2010 - e2009, Nombres(Casillas("C0134, C0138, C0926, C0935, C0945, C0990")));
  EXPECT_TRUE((e2009 - e2010).isEmpty());
  const QStringList aplicados = Casillas("C0641, C0644, C0647, C0650, C0653, C0656, C0659, C0662, C0665, C0668, "
                                         "C0747, C0276, C0609, C0705, C1114, C0726");
  EXPECT_EQ(e2011 - e2010, Nombres(aplicados) + Nombres(Casillas("C0141, C0960, C0997")));
  EXPECT_TRUE((e2010 - e2011).isEmpty());
  const TDiseno200& d2011 = DisenoInstalado(2011);
  const QStringList aperturas = Casillas("C0640, C0643, C0646, C0649, C0652, C0655, C0658, C0661, C0664, C0667, "
                                         "C0743, C0275, C0608, C0704, C1113, C0725");
  for (int fila = 1; fila <= 16; ++fila) {
    EXPECT_EQ(d2011.Casilla(aplicados[fila - 1])->Tag, fila);
    EXPECT_EQ(d2011.Casilla(aplicados[fila - 1])->Manejador, QStringLiteral("SalidaAplicadoBasesNegativas"));
    EXPECT_EQ(d2011.Casilla(aperturas[fila - 1])->Tag, fila);
    EXPECT_EQ(DisenoInstalado(2010).Casilla(aplicados[fila - 1])->Clase, L);
  }
}

// Boxes one year's form has and another's has not.
struct TCasoPresencia {
  int ano;
  const char* casillas;
  bool existen;
};

class PresenciaCatalogo : public ::testing::TestWithParam<TCasoPresencia> {};

TEST_P(PresenciaCatalogo, LasCasillasDelAno) {
  const TCasoPresencia& caso = GetParam();
  for (const QString& n : Casillas(caso.casillas))
    EXPECT_EQ(DisenoInstalado(caso.ano).Casilla(n) != nullptr, caso.existen) << caso.ano << " " << n.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Anos, PresenciaCatalogo,
    ::testing::Values(TCasoPresencia{2009, "B0329..B0331, B1401, B1402, C0589, C0850, C0851, C0675, C0713", true},
                      TCasoPresencia{2009, "B0332..B0335, T14_1..T14_4", false},
                      TCasoPresencia{2010, "B0332..B0335, T14_1..T14_4, C0845, C0837", true},
                      TCasoPresencia{2010, "C0589, C0850, C0851, C0675, C1501, C1601", false},
                      TCasoPresencia{2011, "C1501..C1554, C1601, C1602, C0141..C0143, C0997..C0999", true},
                      TCasoPresencia{2011, "C0845, C0837, NIF23, NIF24", false}));

// The screens' download check answers from the installation.
TEST(CatalogosModelo200, LaListaDeDescargasLosEncuentraInstalados) {
  TRaizTemporal raiz;
  raiz.CopiarInstalacion();
  std::unique_ptr<TAplicacion> a = AplicacionDuvuroEnRaiz(raiz);
  for (const char* codigo : {"SOC2009", "SOC2010", "SOC2011"}) EXPECT_TRUE(ComprobarDescarga(codigo)) << codigo;
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The entries of each year's form by kind, and the labels 2011 never
// stores (the 2011 identification rebuilds more of them than 2010's).
struct TCasoCuentas {
  int ano;
  int importes, cortos, textos, marcas, fechas, numeros;
  int nuncaGrabadas;
  int etiquetas;
};

class CuentasCatalogo : public ::testing::TestWithParam<TCasoCuentas> {};

TEST_P(CuentasCatalogo, LasEntradasPorClaseYLasEtiquetasNoGrabadas) {
  const TCasoCuentas& caso = GetParam();
  const TDiseno200& d = DisenoInstalado(caso.ano);
  QMap<QString, int> cuenta;
  int etiquetas999 = 0, etiquetas = 0;
  for (const TDefinicionCasilla200& c : d.Casillas) {
    if (c.Clase == L) ++etiquetas;
    if (c.Clase == M) ++cuenta[QStringLiteral("marca")];
    else if (c.Clase == E && c.Tipo == TTipoEntrada200::Importe) ++cuenta[QStringLiteral("importe")];
    else if (c.Clase == E && c.Tipo == TTipoEntrada200::NumeroCorto) ++cuenta[QStringLiteral("corto")];
    else if (c.Clase == E && c.Tipo == TTipoEntrada200::Texto) ++cuenta[QStringLiteral("texto")];
    else if (c.Clase == E && c.Tipo == TTipoEntrada200::Fecha) ++cuenta[QStringLiteral("fecha")];
    else if (c.Clase == E && c.Tipo == TTipoEntrada200::Numero) ++cuenta[QStringLiteral("numero")];
    else if (c.Clase == E) ++cuenta[QStringLiteral("otra")];
    if (c.Tag == TagNoGrabada200) {
      EXPECT_EQ(c.Clase, L) << c.Nombre.toStdString();
      ++etiquetas999;
    }
  }
  EXPECT_EQ(cuenta.value(QStringLiteral("importe")), caso.importes);
  EXPECT_EQ(cuenta.value(QStringLiteral("corto")), caso.cortos);
  EXPECT_EQ(cuenta.value(QStringLiteral("texto")), caso.textos);
  EXPECT_EQ(cuenta.value(QStringLiteral("marca")), caso.marcas);
  EXPECT_EQ(cuenta.value(QStringLiteral("fecha")), caso.fechas);
  EXPECT_EQ(cuenta.value(QStringLiteral("numero")), caso.numeros);
  EXPECT_EQ(cuenta.value(QStringLiteral("otra")), 0);
  EXPECT_EQ(etiquetas999, caso.nuncaGrabadas);
  EXPECT_EQ(etiquetas, caso.etiquetas);
  // The amounts of pages 17 and 21 that no rule writes are typed.
  for (const char* n : {"C0974", "C0634", "C0635", "C0636"}) {
    ASSERT_NE(d.Casilla(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(d.Casilla(QString::fromLatin1(n))->Clase, E) << n;
    EXPECT_EQ(d.Casilla(QString::fromLatin1(n))->Tipo, TTipoEntrada200::Importe) << n;
  }
  // The joint venture's lines and partners of page 22 are labels.
  for (const QString& n : Casillas("C1203..C1222, C1227..C1314")) {
    ASSERT_NE(d.Casilla(n), nullptr) << n.toStdString();
    EXPECT_EQ(d.Casilla(n)->Clase, L) << n.toStdString();
    EXPECT_EQ(d.Casilla(n)->Pagina, 22) << n.toStdString();
  }
  // The identification labels with plain names are on the form.
  for (const QString& n : Casillas("Label1..Label11, Label22, Label24, Label78")) {
    ASSERT_NE(d.Casilla(n), nullptr) << n.toStdString();
    EXPECT_EQ(d.Casilla(n)->Clase, L) << n.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Anos, CuentasCatalogo,
                         ::testing::Values(TCasoCuentas{2009, 94, 18, 6, 5, 2, 1, 362, 1556},
                                           TCasoCuentas{2010, 99, 19, 6, 5, 2, 1, 361, 1591},
                                           TCasoCuentas{2011, 118, 19, 6, 5, 2, 1, 431, 1602}),
                         [](const ::testing::TestParamInfo<TCasoCuentas>& i) { return std::to_string(i.param.ano); });

// The page panels of each year: 2009 and 2010 run to page 24 and the
// payment page (25 panels), 2011 to page 22 (23 panels); no year before
// 2012 has page 18bis; every box stands on a panel of its year.
TEST_P(CatalogoAno, LosPanelesDelAno) {
  const int ano = GetParam();
  const QStringList& p = D().Paginas;
  ASSERT_EQ(p.size(), ano == 2011 ? 23 : 25);
  EXPECT_EQ(p.first(), QStringLiteral("Página 1"));
  EXPECT_EQ(p.at(p.size() - 2), ano == 2011 ? QStringLiteral("Página 22") : QStringLiteral("Página 24"));
  EXPECT_EQ(p.last(), QStringLiteral("Ing./Dev."));
  EXPECT_FALSE(p.contains(QStringLiteral("Página 18bis")));
  for (const TDefinicionCasilla200& c : D().Casillas) {
    EXPECT_GE(c.Pagina, 1) << c.Nombre.toStdString();
    EXPECT_LE(c.Pagina, p.size()) << c.Nombre.toStdString();
  }
  EXPECT_EQ(D().Casilla(QStringLiteral("EtiDomiciliacion"))->Pagina, p.size());
}

// The page buttons and the screens they open; 2009 has none.
TEST_P(CatalogoAno, LosBotonesDePaginaAbrenSuOpcion) {
  const int ano = GetParam();
  if (ano == 2009) {
    EXPECT_TRUE(D().Botones.isEmpty());
    return;
  }
  QMap<QString, const TBotonPagina200*> botones;
  for (const TBotonPagina200& b : D().Botones) {
    botones.insert(b.Nombre, &b);
    EXPECT_EQ(D().Casilla(b.Nombre), nullptr) << b.Nombre.toStdString();
    EXPECT_FALSE(b.Manejador.isEmpty()) << b.Nombre.toStdString();
  }
  struct TEsperado {
    const char* nombre;
    int pagina, pyme, abreviado;
    const char* manejador;
  };
  const TEsperado esperados[] = {
      {"Boton2_3", 2, 91, 91, "Boton2_3Click"},          {"BotonBalance", 3, 80, 105, "BotonBalanceClick"},
      {"BotonPyG", 7, 67, 23, "BotonPyGClick"},          {"BotonIyG", 9, 157, 157, "BotonIyGClick"},
      {"BotonCP", 10, 156, 158, "BotonCPClick"},         {"Boton12", 12, 239, 239, "Boton12Click"},
      {"Boton577", 14, 242, 242, "Boton577Click"},       {"Boton616", 14, 269, 269, "BotonDatosLiquidacion"},
      {"Boton166", 15, 233, 233, "BotonPagina15Click"},  {"BotonFicha", 17, 213, 213, "BotonFichaClick"},
      {"Boton19_2", 19, 130, 130, "Boton19_2Click"},     {"Boton988", 19, 238, 238, "Boton988Click"},
      {"Boton987", 19, 237, 237, "Boton987Click"},       {"Boton20_1", 20, 247, 247, "Boton20_1Click"},
      {"Boton22_4", 22, 91, 91, "Boton22_1Click"},       {"Boton22_2", 22, 236, 236, "Boton22_2Click"}};
  for (const TEsperado& e : esperados) {
    const TBotonPagina200* b = botones.value(QString::fromLatin1(e.nombre));
    ASSERT_NE(b, nullptr) << ano << " " << e.nombre;
    EXPECT_EQ(b->Pagina, e.pagina) << e.nombre;
    EXPECT_EQ(b->OpcionDe(1), e.pyme) << e.nombre;
    EXPECT_EQ(b->OpcionDe(2), e.abreviado) << e.nombre;
    EXPECT_EQ(b->Manejador, QString::fromLatin1(e.manejador)) << e.nombre;
  }
  if (ano == 2010) {
    EXPECT_EQ(D().Botones.size(), 26);
    ASSERT_NE(botones.value(QStringLiteral("Boton18")), nullptr);
    EXPECT_EQ(botones.value(QStringLiteral("Boton18"))->Opcion, 139);
    for (const char* n : {"Boton1_1", "Boton1_2", "Boton18_1", "Boton18_2", "Boton18_3"})
      EXPECT_FALSE(botones.contains(QString::fromLatin1(n))) << n;
  } else {
    EXPECT_EQ(D().Botones.size(), 30);
    EXPECT_FALSE(botones.contains(QStringLiteral("Boton18")));
    for (const char* n : {"Boton1_1", "Boton1_2"}) EXPECT_EQ(botones.value(QString::fromLatin1(n))->Opcion, 91) << n;
    EXPECT_EQ(botones.value(QStringLiteral("Boton18_3"))->Manejador, QStringLiteral("Boton18_1Click"));
    EXPECT_EQ(botones.value(QStringLiteral("Boton18_2"))->Opcion, 229);
  }
}

// A button without an option, or named as a box, makes the catalogue
// unreadable with the row named.
TEST(CatalogosModelo200, UnBotonMalDefinidoSeRechaza) {
  TRaizTemporal raiz;
  const QString fichero = raiz.Raiz() + QStringLiteral("/CASILLAS.JSON");
  const std::pair<const char*, const char*> casos[] = {
      {R"({"Casillas": [{"Nombre": "C0001", "Clase": "Etiqueta", "Pagina": 1}],
           "Botones": [{"Nombre": "Boton12", "Pagina": 12, "Manejador": "Boton12Click"}]})",
       "Botón sin nombre u opción en la fila 1 (Boton12) de los botones del catálogo"},
      {R"({"Casillas": [{"Nombre": "C0001", "Clase": "Etiqueta", "Pagina": 1}],
           "Botones": [{"Nombre": "C0001", "Pagina": 1, "Opcion": 91}]})",
       "Botón repetido en la fila 1 (C0001) de los botones del catálogo"}};
  for (const auto& [texto, mensaje] : casos) {
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
    f.close();
    TDiseno200 d = DisenoSinCasillas200(2010);
    QString error;
    EXPECT_FALSE(CargarCatalogo200(fichero, d, error));
    EXPECT_EQ(error, QString::fromUtf8(mensaje));
  }
}

}  // namespace
