// The pages of the heavy books as the listing lays them out: the journal
// book of 2,000 lines, the account statement of every subaccount over 300
// pages and the detailed payment due dates, on the local engine and
// Firebird. Every mark of every page (its kind, band, control, box, text,
// font, alignment, colours and width) is compared with the recording kept
// in tests/data/paginas, page by page, and the journal's PDF with the text
// pdftotext read from it. A faster layout must lay out the same pages.
//
// DUVURO_GRABAR_PAGINAS=1 writes the recordings instead of comparing.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "accounting/ExtractoCuenta.h"
#include "accounting/LibrosDiario.h"
#include "accounting/ListadoVencimientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Importes.h"
#include "data/Tablas.h"
#include "listings/data/Informe.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ConexionBD.h"
#include "support/AnoTrabajo.h"
#include "support/LibroMinimo.h"
#include "support/PdfPrueba.h"
#include "support/TablasCatalogo.h"

namespace {

// An unset or non-numeric variable reads as 0, so a plain run compares.
bool Grabando() { return qEnvironmentVariableIntValue("DUVURO_GRABAR_PAGINAS") == 1; }

// Four fixed decimals keep differences below that precision out of the recordings: 12.5 is written
// as "12.5000".
QString Numero(double v) { return QString::number(v, 'f', 4); }

// One line per mark, every property the outputs draw.
QString LineaMarca(const TMarcaPagina& m) {
  // The order and number of these fields are the format of the recordings, so changing them means
  // recording again. An invalid fill is written as "-", and of a picture just its presence is
  // noted, not its content.
  const QStringList c = {QString::number(int(m.Clase)), m.Banda, m.Nombre, QString::number(m.Tag),
                         Numero(m.Caja.x()), Numero(m.Caja.y()), Numero(m.Caja.width()), Numero(m.Caja.height()),
                         m.Cadena, m.Fuente, Numero(m.Puntos), QString::number(m.Negrita), QString::number(m.Cursiva),
                         QString::number(int(m.Alineacion)), QString::number(m.Ajustar), m.Color.name(QColor::HexArgb),
                         m.Relleno.isValid() ? m.Relleno.name(QColor::HexArgb) : QStringLiteral("-"),
                         Numero(m.Grosor), QString::number(!m.Figura.isNull())};
  // The unit separator is a control character not expected in listing text, so neighbouring fields
  // cannot run together and give two different marks the same line.
  return c.join(QChar(0x1F));
}

// "page marks digest" per page; the first page's marks in full after them,
// so that a difference can be read.
QStringList Recuento(const QList<TPaginaBandas>& Paginas) {
  QStringList r;
  for (const TPaginaBandas& p : Paginas) {
    QStringList lineas;
    // The page size goes into the digest first, so a change of paper shows even when the marks are
    // the same.
    lineas << QStringLiteral("%1x%2").arg(Numero(p.Ancho), Numero(p.Alto));
    for (const TMarcaPagina& m : p.Marcas) lineas << LineaMarca(m);
    // The marks are hashed in their order on the page, so drawing the same marks in another order
    // also counts as a difference.
    const QByteArray h = QCryptographicHash::hash(lineas.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1);
    r << QStringLiteral("%1 %2 %3").arg(p.Numero).arg(p.Marcas.size()).arg(QString::fromLatin1(h.toHex()));
  }
  // The digests tell that a page changed but not how. These lines show it for the first page, with
  // a visible bar in place of the control character.
  if (!Paginas.isEmpty())
    for (const TMarcaPagina& m : Paginas.first().Marcas) r << LineaMarca(m).replace(QChar(0x1F), QLatin1Char('|'));
  return r;
}

QString RutaGrabacion(const QString& Nombre) { return FicheroDatosPrueba(QStringLiteral("paginas/") + Nombre); }

// Compares with the recording (or writes it); every differing page named.
void ComprobarGrabacion(const QString& Nombre, const QStringList& Obtenido) {
  // The name carries no engine, so the local engine and Firebird are held to the same recording.
  // No item of Obtenido may be empty or contain a line break, since the file is split by lines
  // when read back.
  const QString ruta = RutaGrabacion(Nombre);
  if (Grabando()) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((Obtenido.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return;
  }
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(ruta);
  // Dropping empty parts removes the piece after the closing line break, which would otherwise
  // make the sizes differ by one.
  const QStringList esperado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Must be fatal, because the loop below reads both lists with the same index.
  ASSERT_EQ(Obtenido.size(), esperado.size()) << qPrintable(Nombre);
  // Counts all differing lines but prints the first five, so a change that touches 300 pages does
  // not flood the output.
  int diferentes = 0;
  for (int i = 0; i < esperado.size(); ++i)
    if (Obtenido.at(i) != esperado.at(i) && ++diferentes <= 5)
      ADD_FAILURE() << qPrintable(Nombre) << ": " << qPrintable(Obtenido.at(i)) << " en lugar de "
                    << qPrintable(esperado.at(i));
  EXPECT_EQ(diferentes, 0) << qPrintable(Nombre);
}

// The due dates of the suppliers, one prepared statement in one
// transaction.
void CrearVencimientos(TEmpresaPantalla& e, int Cantidad) {
  // The table of file 415 is not created here but is read below, so the company's year must have
  // been created first.
  for (int f : {5, 27, 28})
    for (const QString& s : SentenciasCrearTablaFichero(e.Motor(), TEmpresaPantalla::Tabla(f),
                                                        tablas_catalogo::ColumnasInstaladas(f), false))
      e.Conexion()->Ejecutar(s);
  e.Conexion()->Ejecutar(QStringLiteral("INSERT INTO %1 (COD, NOM, TIP) VALUES ('R', 'Recibo', 4)")
                             .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(28))));
  // Sorted by code so that both engines give the due dates the same suppliers. The codes are
  // trimmed because a fixed-width column may return them padded.
  QStringList proveedores;
  for (const QVariantList& f : e.Conexion()
                                   ->Ejecutar(QStringLiteral("SELECT COD FROM %1 ORDER BY COD")
                                                  .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(415))))
                                   .Filas)
    proveedores << f.value(0).toString().trimmed();
  // Also protects the remainders below from a division by zero.
  ASSERT_FALSE(proveedores.isEmpty());
  // Fetches the company's own connection by name, without opening it, so the transaction covers
  // the same database the listing reads.
  QSqlDatabase bd = QSqlDatabase::database(e.Conexion()->NombreConexion(), false);
  ASSERT_TRUE(bd.transaction());
  {
    // The query lives in its own block so that it is destroyed, and its statement released, before
    // the commit.
    QSqlQuery q(bd);
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO %1 (EJE, SER, DOC, NUM, TIP, CLIPRO, FEC, VEN, IMP, FAC, TIPVEN, "
                                         "COBPAG, AGR) VALUES ('2015', '1', ?, ?, 2, ?, ?, ?, ?, ?, 'R', ?, 0)")
                              .arg(e.Conexion()->CitarIdentificador(TEmpresaPantalla::Tabla(27)))))
        << qPrintable(q.lastError().text());
    for (int i = 0; i < Cantidad; ++i) {
      // Three instalments per document: i = 4 gives document 2, instalment 2, and 1,500 due dates
      // make 500 documents.
      const int doc = i / 3 + 1;
      // Builds a yyyymmdd number with months 1 to 12 and days 1 to 28, so each date exists: i = 27
      // gives 20150101 + 300 + 27 = 20150428.
      const int fecha = 20150101 + (i % 12) * 100 + (i % 28);
      q.bindValue(0, doc);
      q.bindValue(1, i % 3 + 1);
      q.bindValue(2, proveedores.at(i % proveedores.size()));
      q.bindValue(3, fecha);
      q.bindValue(4, fecha);
      // Amounts start at 0.01 and rise by one cent: i = 149 gives 1.50.
      q.bindValue(5, 0.01 * (1 + i % 9999));
      q.bindValue(6, QStringLiteral("F-%1").arg(doc));
      // Stepping by 7 pairs the suppliers with varied payment subaccounts, which gives the two
      // grouping levels of the listing something to separate.
      q.bindValue(7, proveedores.at((i * 7) % proveedores.size()));
      ASSERT_TRUE(q.exec()) << qPrintable(q.lastError().text());
    }
  }
  ASSERT_TRUE(bd.commit());
}

class PaginasLibros : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    // These objects are shared by the whole process, so what an earlier test left in them would
    // otherwise reach this one.
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
    DatosPrincipal().Reiniciar();
    LeerCatalogoAnoTrabajo();
    // Keeps the pages of the latest preview alone. The hook captures the fixture and is therefore
    // removed first in TearDown.
    EstablecerPreviewListado([this](const TDatosReport& d) { paginas = d.Paginas; });
  }
  void TearDown() override {
    EstablecerPreviewListado({});
    e.reset();
    ParametrosActual().Reiniciar();
    ReiniciarPeriodos();
  }
  void Crear(int Bloques) {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    e->App().Moneda = MoEuros;
    CrearAnoTrabajo(*e, {.Bloques = Bloques});
  }

  // The journal of the year in date order, as the journal screen lists it.
  void ListarDiario(TInforme& informe, int Tipo) {
    // Type 1 fills paginas through the preview hook. Type 26 writes a file, so the caller must set
    // RutaPDF beforehand.
    TSeleccionDiario s;
    s.Periodo = QStringLiteral("2015");
    s.Inicial = 20150101;
    s.Final = 20151231;
    informe.Fichero = 7;
    informe.NoLineasTotal = true;
    informe.Cabecera = DisenoListadoDiario();
    // The line's check composes the document text and the label with tag 4 prints it. The handlers
    // refer to the caller's component, which must live as long as they can be called.
    informe.OnChequeoLinea = [&](bool&) {
      documento = informe.CampoInforme(QStringLiteral("SER")).toString() + QLatin1Char('.') +
                  informe.CampoInforme(QStringLiteral("COD")).toString();
    };
    informe.OnListaLinea = [&](QObject* Emisor, QString& Valor) {
      if (EtiquetaEmisor(Emisor) == 4) Valor = documento;
    };
    // In all three listings here the filter and the edits of the headings are applied after this
    // call, with the design and handlers already in place.
    informe.Inicializar();
    informe.Titulo = TituloDiario(1, s.Inicial, s.Final, QString(), QString());
    informe.Filtrado = FiltroListadoDiario(s);
    informe.PonerMarca(5, 13, QStringLiteral("415"));
    informe.AsignarCabecera(1, QStringLiteral("ASI,DOB"), QStringLiteral("FEC,SER,COD"));
    informe.PonerMarca(0, 7, QStringLiteral("250"));
    ASSERT_TRUE(informe.Listar(Tipo, QStringLiteral("FEC,SER,COD,LIN")));
  }

  std::unique_ptr<TEmpresaPantalla> e;
  QList<TPaginaBandas> paginas;
  QString documento;
};

TEST_P(PaginasLibros, ElDiarioDeDosMilLineasYSuPdf) {
  Crear(20);
  {
    // This component ends with its block, so the PDF below is made by a new one that carries
    // nothing over from the preview.
    TInforme informe;
    ListarDiario(informe, 1);
  }
  // Stops a listing that came out short before it is compared or, when recording, before it
  // replaces a good recording.
  ASSERT_GT(paginas.size(), 50);
  ComprobarGrabacion(QStringLiteral("Diario.txt"), Recuento(paginas));
  // Placed after the page comparison, so the marks are checked even where pdftotext is missing.
  // Just the PDF part is skipped.
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext no está instalado";
  QTemporaryDir carpeta;
  TInforme informe;
  informe.RutaPDF = carpeta.filePath(QStringLiteral("Diario.pdf"));
  ListarDiario(informe, 26);
  const QString texto = TextoPdf(informe.RutaPDF);
  ASSERT_FALSE(texto.isEmpty());
  // One line with the digest of the whole text and one with its first six lines. simplified turns
  // their line breaks into spaces, as the recording needs one item per line.
  ComprobarGrabacion(QStringLiteral("DiarioPdf.txt"),
                     {QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Sha1).toHex()),
                      texto.section(QLatin1Char('\n'), 0, 5).simplified()});
}

TEST_P(PaginasLibros, ElExtractoDeTodasLasSubcuentasEnTrescientasPaginas) {
  Crear(180);
  tablas_catalogo::ColumnasInstaladas(21);
  for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(21),
                                                      tablas_catalogo::ColumnasInstaladas(21), false))
    e->Conexion()->Ejecutar(s);
  TSeleccionExtracto s;
  // Starting in March leaves January and February before the statement, the stretch that the
  // previous balances stand for.
  s.FechaInicial = 20150301;
  s.FechaFinal = 20151231;
  TPeriodoExtracto periodo;
  LeerPeriodoExtracto(s.FechaInicial, true, periodo);
  TInforme informe;
  informe.Fichero = 7;
  informe.NoLineasTotal = true;
  informe.DobleTotal1 = true;
  informe.Cabecera = DisenoListadoExtracto(1);
  // Still empty when the handlers capture it by reference. It is filled just before Listar, which
  // is when they read it.
  TSaldosAnteriores saldos;
  TSaldoAnterior cuenta;
  double saldo = 0;
  // Starts an account: its previous balance becomes the running balance, and an account marked
  // NoSacarCuenta is left out. Without this reset the balance would run on from one account into
  // the next.
  informe.OnChequeoCabecera1 = [&](int, bool& si) {
    cuenta = saldos.Cuenta(informe.CampoInforme(QStringLiteral("CTA")).toString().trimmed());
    saldo = cuenta.Saldo;
    si = !cuenta.NoSacarCuenta;
  };
  informe.OnChequeoLinea = [&](bool& si) {
    si = ImprimeLineaExtracto(cuenta, informe.CampoInforme(QStringLiteral("ASITIP")).toInt(),
                              informe.CampoInforme(QStringLiteral("FEC")).toInt(), s.FechaInicial, 0);
    // A line that is not printed must leave the running balance and the document text as they
    // were.
    if (!si) return;
    documento = informe.CampoInforme(QStringLiteral("SER")).toString().trimmed() + QLatin1Char('.') +
                informe.CampoInforme(QStringLiteral("COD")).toString().trimmed();
    // Rounding after the debit and again after the credit keeps binary errors from building up
    // over thousands of lines. From 100.00, a debit of 25.10 gives 125.10 and then a credit of
    // 40.05 gives 85.05.
    saldo = RedondearImporte(RedondearImporte(saldo + informe.CampoInforme(QStringLiteral("DEB")).toDouble()) -
                             informe.CampoInforme(QStringLiteral("HAB")).toDouble());
  };
  informe.OnListaLinea = [&](QObject* Emisor, QString& Valor) {
    // Tags 3, 4 and 5 print the account's previous figures and 13 the balance after the current
    // line. Labels with other tags keep the value the listing gave them.
    switch (EtiquetaEmisor(Emisor)) {
      case 3: Valor = ImporteATexto(true, cuenta.Debe); break;
      case 4: Valor = ImporteATexto(true, cuenta.Haber); break;
      case 5: Valor = ImporteATexto(true, cuenta.Saldo); break;
      case 8: Valor = documento; break;
      case 13: Valor = ImporteATexto(true, saldo); break;
      default: break;
    }
  };
  informe.Inicializar();
  informe.Titulo = TituloExtracto(s.FechaInicial, s.FechaFinal);
  informe.Filtrado = FiltroListadoExtracto(s);
  informe.PonerMarca(0, 13, QStringLiteral("415"));
  saldos = CalcularSaldoAnterior(s, periodo);
  // The account must lead the order so that its lines come together, and the date must follow for
  // the running balance to advance in time.
  ASSERT_TRUE(informe.Listar(1, QStringLiteral("CTA,FEC,SER,COD,LIN,EJE")));
  ASSERT_GE(paginas.size(), 300);
  ComprobarGrabacion(QStringLiteral("Extracto.txt"), Recuento(paginas));
}

TEST_P(PaginasLibros, LosVencimientosDePagoEnDetalle) {
  Crear(20);
  // Needs the year created above, whose suppliers it reads. The generated dates run from 20150101
  // to 20151228 at most, so the selection below takes in all 1,500.
  CrearVencimientos(*e, 1500);
  TSeleccionListadoVencimientos s;
  s.FecIniVencimiento = 20150101;
  s.FecFinVencimiento = 20151231;
  s.Agrupacion1 = 4;
  s.Agrupacion2 = 3;
  TInforme informe;
  informe.Fichero = 27;
  informe.TamanoLetra = 7;
  informe.Cabecera = DisenoListadoVencimientos(415);
  // Read once before the run and looked up by year and document on each line. A document without
  // an entry gives an empty text.
  const QHash<QString, QString> conceptos = ConceptosSinAsiento(true);
  QString factura;
  informe.OnChequeoLinea = [&](bool&) {
    const QString eje = informe.CampoInforme(QStringLiteral("EJE")).toString();
    const qlonglong doc = informe.CampoInforme(QStringLiteral("DOC")).toLongLong();
    // Both texts of the line are worked out together here, and the label handler below places them
    // by tag: 5 for the invoice, 7 for the document.
    const TTextosLineaVencimiento l = TextosLineaVencimiento(
        true, informe.CampoInforme(QStringLiteral("TIP")).toInt(), informe.CampoInforme(QStringLiteral("SER")).toString(),
        doc, informe.CampoInforme(QStringLiteral("NUM")).toLongLong(), informe.CampoInforme(QStringLiteral("FAC")).toString(),
        conceptos.value(ClaveConceptoSinAsiento(eje, doc)));
    documento = l.Documento;
    factura = l.Factura;
  };
  informe.OnListaLinea = [&](QObject* Emisor, QString& Valor) {
    if (EtiquetaEmisor(Emisor) == 5) Valor = factura;
    if (EtiquetaEmisor(Emisor) == 7) Valor = documento;
  };
  informe.Inicializar();
  informe.Filtrado = FiltroListadoVencimientos(true, s);
  informe.AsignarCabecera(1, QString(), QStringLiteral("COBPAG"));
  informe.AsignarCabecera(2, QString(), QStringLiteral("CLIPRO"));
  // The order comes from the same selection as the filter, so the two cannot drift apart when the
  // selection changes.
  ASSERT_TRUE(informe.Listar(1, OrdenListadoVencimientos(s)));
  ASSERT_GT(paginas.size(), 40);
  ComprobarGrabacion(QStringLiteral("Vencimientos.txt"), Recuento(paginas));
}

INSTANTIATE_TEST_SUITE_P(Motores, PaginasLibros, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(NombreMotorPantalla(i.param)); });

}  // namespace
