/*
 * Prints the pages of the company's books step by step, each step known by its name. A step name
 * is resolved to a report, its page pictures and a part file, then the saved rows become named
 * texts, which are set on the selected pages and printed. The steps share one TPaginasLibros: it
 * brings the years, paths and numbers in, and collects the part files and page counts. The
 * inventory summary prints those counts, so it has to run after the statements it lists. A step
 * that returns true asks its caller to stop.
 */
#include "filing/data/PaginasLibros.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/Importes.h"
#include "filing/data/ListadoSumasSaldos.h"
#include "platform/report/ModeloInforme.h"

namespace {

// Appends without looking for an earlier text of the same name, so a repeated name stays in the
// list twice and the later one is set last.
void Poner(TTextosPagina& t, const QString& Nombre, const QString& Texto, TModoTexto Modo = TModoTexto::Nombre) {
  t << TTextoPagina{Modo, Nombre, Texto};
}
// Compares in whole cents, so an amount that would print as 0,00 counts as empty: 0.004 gives 0
// and is zero, 0.006 gives 1 and is not.
bool Cero(double v) { return std::llround(v * 100) == 0; }
QString Importe(double v) { return ImporteATexto(true, v); }
// A number in at least Digitos digits.
QString Cifras(int n, int Digitos) { return QStringLiteral("%1").arg(n, Digitos, 10, QLatin1Char('0')); }

// Chooses between the two sets of equity reports and pictures in InformePasoLibros.
bool Desde2010(const TPaginasLibros& L) { return L.AnoInicio >= 2010; }

}  // namespace

// Both paths depend on the year and the format, so this has to run again after either changes and
// before any step, since the steps copy the paths as they find them.
void PonerFormatoLibros(TPaginasLibros& L) {
  L.RutaFormato = RutaFormatoCuentas(L.AnoInicio, L.Formato);
  L.RutaRave = RutaRaveCuentas(L.AnoInicio, L.Formato);
}

// ---- Covers and summary sheets ----

QString PoblacionPortadaLibros(int CodigoPostal, const QString& Poblacion) {
  // Zero means no postal code: the town then stands alone, without the number and its ". ".
  if (CodigoPostal == 0) return Poblacion;
  return EnteroATexto(CodigoPostal, 5) + QStringLiteral(". ") + Poblacion;
}

// The town appears twice: with the postal code in the address, and without it before the date in
// words.
TTextosPagina TextosPortadaGeneral(const TParametrosActual& P, int AnoInicio, int FechaEmision) {
  TTextosPagina t;
  Poner(t, QStringLiteral("EtiEjercicio"), QString::number(AnoInicio));
  Poner(t, QStringLiteral("EtiNombre"), P.Nombre);
  Poner(t, QStringLiteral("EtiDireccion"), P.Direccion);
  Poner(t, QStringLiteral("EtiPoblacion"), PoblacionPortadaLibros(P.CodigoPostal, P.Poblacion));
  Poner(t, QStringLiteral("EtiProvincia"), P.Provincia);
  Poner(t, QStringLiteral("EtiNIF"), P.CIF);
  Poner(t, QStringLiteral("EtiFecha"), P.Poblacion + QStringLiteral(", ") + FechaEnLetra(FechaEmision));
  return t;
}

// Serves both the journal cover and the inventory cover, which differ only in their report.
TTextosPagina TextosPortadaLibro(int AnoInicio) {
  TTextosPagina t;
  Poner(t, QStringLiteral("EtiEjercicio"), QString::number(AnoInicio));
  return t;
}

// PaginasDiario is printed as it arrives in L; ContarPaginas does not fill it, so it must be set
// before this step.
TTextosPagina TextosResumenDiario(const TPaginasLibros& L) {
  TTextosPagina t;
  // With number 0 the item is not set at all, so the sentence already in the report stays.
  if (L.NumeroDiario != 0)
    Poner(t, QStringLiteral("EtiDiario"),
          QStringLiteral("Declaramos bajo nuestra responsabilidad que este LIBRO DE DIARIO, número ") +
              QString::number(L.NumeroDiario) + QStringLiteral(", está compuesto por:"));
  Poner(t, QStringLiteral("EtiHojas"), QString::number(L.PaginasDiario));
  Poner(t, QStringLiteral("EtiTipoDiario"), L.DiarioDetallado ? QStringLiteral("Detallado") : QStringLiteral("Resumido"));
  Poner(t, QStringLiteral("EtiEjercicio"), QString::number(L.AnoInicio));
  Poner(t, QStringLiteral("EtiFechaCierre"), FechaEnLetra(L.FechaCierre));
  return t;
}

// The counts must be complete by now: a statement not yet generated still has 0 pages and its line
// would come out blank.
TTextosPagina TextosResumenInventario(const TPaginasLibros& L) {
  TTextosPagina t;
  if (L.NumeroInventario != 0)
    Poner(t, QStringLiteral("EtiInventario"),
          QStringLiteral("Declaramos bajo nuestra responsabilidad que este LIBRO DE INVENTARIO Y CUENTAS ANUALES, "
                         "número ") +
              QString::number(L.NumeroInventario) + QLatin1Char(','));
  // The position here is the item number on the sheet: 1 the trial balance, 2 to 5 the quarters, 6
  // balance sheet, 7 profit and loss, 8 equity, 9 cash flows. A three-page cash flow statement
  // thus puts "3" in "EtiHojas9". Changing the order would put counts beside the wrong
  // descriptions.
  const int paginas[9] = {L.PaginasSumasySaldos, L.PaginasTrimestrales[0], L.PaginasTrimestrales[1],
                          L.PaginasTrimestrales[2], L.PaginasTrimestrales[3], L.PaginasBalance, L.PaginasPyG,
                          L.PaginasPatrimonio, L.PaginasFlujos};
  for (int n = 1; n <= 9; ++n) {
    const QString hojas = QStringLiteral("EtiHojas") + QString::number(n);
    if (paginas[n - 1] != 0) {
      Poner(t, hojas, QString::number(paginas[n - 1]));
    } else {
      // Both fields of a part without pages emptied: its line is blank.
      Poner(t, hojas, QString());
      Poner(t, QStringLiteral("EtiTexto") + QString::number(n), QString());
    }
  }
  Poner(t, QStringLiteral("EtiEjercicio"), QString::number(L.AnoInicio));
  Poner(t, QStringLiteral("EtiFechaCierre"), FechaEnLetra(L.FechaCierre));
  return t;
}

// ---- Statements ----

QList<TTextosPagina> TextosEstadoLibros(const QString& Paso, const TPaginasLibros& L, const QList<TFilaPagina>& Filas) {
  // Only the name's ending tells the SME model; any other name is passed on as abridged. The
  // normal balance sheet, profit and loss and cash flows do not come through here from
  // EjecutarPasoLibros, because their boxes are shared out by page instead. A name that matches no
  // branch gives an empty list.
  const bool pyme = Paso.endsWith(QLatin1String("Pyme"));
  QList<TTextosPagina> r;
  if (Paso.startsWith(QLatin1String("GenerarBalance")))
    for (int n = 1; n <= 3; ++n) r << TextosBalanceCuentas(Filas, pyme, n, L.AnoInicio, true);
  else if (Paso.startsWith(QLatin1String("GenerarPyG")))
    r << TextosPerdidasCuentas(Filas, pyme, L.AnoInicio, true);
  else if (Paso == QLatin1String("GenerarPatrimonioAbreviadoA") || Paso == QLatin1String("GenerarPatrimonioNormalA")) {
    // The abridged and the normal part A start from the same texts; the loop below then adapts
    // them in place.
    TTextosPagina t = TextosPatrimonioACuentas(Filas, L.AnoInicio, true);
    const bool normal = Paso == QLatin1String("GenerarPatrimonioNormalA");
    for (TTextoPagina& x : t) {
      // The normal model takes the previous year as stored in L, while the abridged one counts
      // back one year from the start year.
      if (x.Nombre == QLatin1String("EtiAno2")) x.Texto = QString::number(normal ? L.AnoAnterior : L.AnoInicio - 1);
      // The single page of the normal part A: a box it lacks is skipped.
      else if (normal && x.Modo == TModoTexto::Nombre) x.Modo = TModoTexto::Libre;
    }
    // Up to 2008 the abridged part A gets no text for the previous year, so the item is removed
    // rather than set.
    if (!normal && L.AnoInicio <= 2008)
      t.erase(std::remove_if(t.begin(), t.end(), [](const TTextoPagina& x) { return x.Nombre == QLatin1String("EtiAno2"); }),
              t.end());
    r << t;
  } else if (Paso == QLatin1String("GenerarPatrimonioPyme") || Paso == QLatin1String("GenerarPatrimonioAbreviadoB")) {
    // Decides both the page count and the column layout, so the same flag must go to
    // PaginasPatrimonio and TextosPatrimonioCuentas.
    const bool p = Paso == QLatin1String("GenerarPatrimonioPyme");
    for (int n = 1; n <= PaginasPatrimonio(p); ++n) r << TextosPatrimonioCuentas(Filas, p, n, L.AnoInicio);
  } else if (Paso == QLatin1String("GenerarPatrimonioNormalB")) {
    // Every box on every page that has it.
    for (int n = 1; n <= 6; ++n) {
      TTextosPagina t;
      // Nine year items in three groups: for 2012, items 1 to 3 show 2010, items 4 to 7 show 2011,
      // and 8 and 9 show 2012.
      for (int k = 1; k <= 9; ++k)
        t << TTextoPagina{TModoTexto::Prefijo, QStringLiteral("EtiAno") + QString::number(k),
                          QString::number(k <= 3 ? L.AnoInicio - 2 : k <= 7 ? L.AnoInicio - 1 : L.AnoInicio)};
      // The item name holds the page in two digits and the box in six: box 1234 on page 2 is
      // "Eti02001234". The upper limit keeps the box within its six digits. The free mode is
      // needed because each box is offered to all six pages and most pages may lack it.
      for (const TFilaPagina& f : Filas)
        if (!Cero(f.Importe) && f.Casilla > 0 && f.Casilla <= 999999)
          Poner(t, QStringLiteral("Eti") + Cifras(n, 2) + Cifras(f.Casilla, 6), Importe(f.Importe), TModoTexto::Libre);
      r << t;
    }
  }
  return r;
}

// Gives one list of texts per set of names, in page order. A text whose name is on no page is
// dropped without notice, so the report is never asked for an item it lacks.
QList<TTextosPagina> RepartirEnPaginas(const TTextosPagina& Textos, const QList<QSet<QString>>& Nombres) {
  QList<TTextosPagina> r(Nombres.size());
  for (const TTextoPagina& t : Textos) {
    if (t.Modo == TModoTexto::Prefijo) {
      // The year items on every page.
      for (TTextosPagina& p : r) p << t;
      continue;
    }
    // The first page holding the name gets the text and the search ends there, so an item repeated
    // on a later page is left unset.
    for (int n = 0; n < Nombres.size(); ++n)
      if (Nombres[n].contains(t.Nombre)) {
        r[n] << t;
        break;
      }
  }
  return r;
}

// The box number tells the column as well as the line: consecutive blocks hold the AC amounts, the
// AN amounts and the NO notes, and the offset within the block is the line. Blocks are 100000 wide
// for cash flows and 1000 for the other two statements. Cash flow box 100007 becomes
// "EtiC000007AN".
TTextosPagina TextosNormalLibros(const QString& Paso, const QList<TFilaPagina>& Filas) {
  TTextosPagina t;
  for (const TFilaPagina& f : Filas) {
    const int c = f.Casilla;
    QString raiz, sufijo;
    int n = 0, digitos = 2;
    bool nota = false;
    if (Paso == QLatin1String("GenerarFlujosEfectivo")) {
      raiz = QStringLiteral("C");
      digitos = 6;
      if (c <= 100000) sufijo = QStringLiteral("AC"), n = c;
      else if (c <= 200000) sufijo = QStringLiteral("AN"), n = c - 100000;
      else sufijo = QStringLiteral("NO"), n = c - 200000, nota = true;
    } else if (Paso == QLatin1String("GenerarPyGNormal")) {
      raiz = QStringLiteral("C");
      if (c <= 1000) sufijo = QStringLiteral("AC"), n = c;
      else if (c <= 2000) sufijo = QStringLiteral("AN"), n = c - 1000;
      else sufijo = QStringLiteral("NO"), n = c - 2000, nota = true;
    } else {
      // Any other step is read as the balance sheet, which has two runs of three blocks: boxes up
      // to 3000 are CA and those above are CP.
      if (c <= 3000) raiz = QStringLiteral("CA");
      else raiz = QStringLiteral("CP");
      const int b = c <= 3000 ? c : c - 3000;
      if (b <= 1000) sufijo = QStringLiteral("AC"), n = b;
      else if (b <= 2000) sufijo = QStringLiteral("AN"), n = b - 1000;
      else sufijo = QStringLiteral("NO"), n = b - 2000, nota = true;
    }
    // Only a box of zero or less ends up here, as each later block starts counting at 1.
    if (n <= 0) continue;
    // A note is judged by its text and an amount by its cents; the other field of the row is
    // ignored.
    if (nota ? f.Texto.trimmed().isEmpty() : Cero(f.Importe)) continue;
    Poner(t, QStringLiteral("Eti") + raiz + Cifras(n, digitos) + sufijo, nota ? f.Texto : Importe(f.Importe));
  }
  return t;
}

// ---- Steps ----

namespace {

// The progress line. The final return serves the equity steps, and would also serve a name not
// tested above.
QString LineaLibros(const QString& Paso) {
  if (Paso == QLatin1String("GenerarPortadaGeneral")) return QStringLiteral("Generando portada general");
  if (Paso == QLatin1String("GenerarPortadaDiario")) return QStringLiteral("Generando portada del libro de diario");
  if (Paso == QLatin1String("GenerarResumenDiario")) return QStringLiteral("Generando hoja de resumen del libro de diario");
  if (Paso == QLatin1String("GenerarPortadaInventario")) return QStringLiteral("Generando portada de inventario");
  if (Paso == QLatin1String("GenerarResumenInventario")) return QStringLiteral("Generando hoja de resumen de inventario");
  if (Paso.startsWith(QLatin1String("GenerarBalance"))) return QStringLiteral("Generando balance de situación");
  if (Paso.startsWith(QLatin1String("GenerarPyG"))) return QStringLiteral("Generando pérdidas y ganancias");
  if (Paso == QLatin1String("GenerarFlujosEfectivo")) return QStringLiteral("Generando flujos de efectivo");
  return QStringLiteral("Generando documento de cambios en el patrimonio neto");
}

// A step missing from the table gives 0, which EjecutarPasoLibros takes as having no rows to read,
// as with covers and summaries.
int DocumentoPaso(const QString& Paso) {
  static const QHash<QString, int> d{{"GenerarBalancePyme", 5},       {"GenerarBalanceAbreviado", 7},
                                     {"GenerarBalanceNormal", 8},     {"GenerarPyGPyme", 4},
                                     {"GenerarPyGAbreviado", 6},      {"GenerarPyGNormal", 9},
                                     {"GenerarPatrimonioPyme", 2},    {"GenerarPatrimonioAbreviadoA", 3},
                                     {"GenerarPatrimonioAbreviadoB", 1}, {"GenerarPatrimonioNormalA", 28},
                                     {"GenerarPatrimonioNormalB", 29}, {"GenerarFlujosEfectivo", 30}};
  return d.value(Paso);
}

// The steps run by EjecutarPasoLibros. A new name also needs its branch in InformePasoLibros, or
// it has no pictures and therefore no pages; a statement needs its document number in
// DocumentoPaso too.
const QStringList& NombresPasosLibros() {
  static const QStringList n{"GenerarPortadaGeneral",       "GenerarPortadaDiario",        "GenerarResumenDiario",
                             "GenerarPortadaInventario",    "GenerarResumenInventario",    "GenerarBalancePyme",
                             "GenerarBalanceAbreviado",     "GenerarBalanceNormal",        "GenerarPyGPyme",
                             "GenerarPyGAbreviado",         "GenerarPyGNormal",            "GenerarPatrimonioPyme",
                             "GenerarPatrimonioAbreviadoA", "GenerarPatrimonioAbreviadoB", "GenerarPatrimonioNormalA",
                             "GenerarPatrimonioNormalB",    "GenerarFlujosEfectivo"};
  return n;
}

// The company's logo for the general cover; empty when it has none.
QString LogoEmpresa() {
  // Without an application or a database name there is no file name to build, so no logo.
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || a->BDatos.trimmed().isEmpty()) return QString();
  const QFileInfo f(QDir(CarpetaDocumentosCuentas()).filePath(a->BDatos.trimmed() + QStringLiteral("_L.JPG")));
  return f.isFile() ? f.absoluteFilePath() : QString();
}

// Keeps the counts for the inventory summary. They are fixed numbers that have to agree with the
// pictures listed in InformePasoLibros. The abridged equity total of 7 is the six pages of part B
// plus the one of part A, which is not counted on its own. The normal part A sets 1 and part B
// adds 6, so A must run first; this also restarts the count when both are generated again.
void ContarPaginas(const QString& Paso, TPaginasLibros& L) {
  if (Paso.startsWith(QLatin1String("GenerarBalance"))) L.PaginasBalance = Paso.endsWith(QLatin1String("Normal")) ? 5 : 3;
  else if (Paso.startsWith(QLatin1String("GenerarPyG"))) L.PaginasPyG = Paso.endsWith(QLatin1String("Normal")) ? 2 : 1;
  else if (Paso == QLatin1String("GenerarPatrimonioPyme")) L.PaginasPatrimonio = 5;
  else if (Paso == QLatin1String("GenerarPatrimonioAbreviadoB")) L.PaginasPatrimonio = 7;
  else if (Paso == QLatin1String("GenerarPatrimonioNormalA")) L.PaginasPatrimonio = 1;
  else if (Paso == QLatin1String("GenerarPatrimonioNormalB")) L.PaginasPatrimonio += 6;
  else if (Paso == QLatin1String("GenerarFlujosEfectivo")) L.PaginasFlujos = 3;
}

// Runs one step in two passes over its pages: the first prepares them all, the second sets their
// texts. The texts of shared-out statements can only be worked out between the two, when the
// report is open and its items can be listed.
bool EjecutarPasoLibros(const QString& Paso, TPaginasLibros& L) {
  // A true here ends the step before anything is read, printed or counted, and passes the stop on
  // to the caller.
  if (IniciarPasoCuentas(LineaLibros(Paso))) return true;
  const TInformeLibros i = InformePasoLibros(Paso, L);
  // The page frame of the issue, with nothing numbered.
  TEmisionCuentas e;
  e.Formato = L.Formato;
  e.AnoInicio = L.AnoInicio;
  e.RutaPDF = L.RutaPDF;
  e.RutaFormato = L.RutaFormato;
  // Covers and summaries are selected with no project path before the comma; leaving it empty here
  // makes the second pass build the same report name as the first.
  e.RutaRave = i.General ? QString() : L.RutaRave;
  e.NumerarPaginas = false;
  QList<TTextosPagina> textos;
  // Rows are read only for steps with a document number.
  const int doc = DocumentoPaso(Paso);
  const QList<TFilaPagina> filas = doc ? LeerFilasPagina(L.Periodo, doc) : QList<TFilaPagina>();
  if (Paso == QLatin1String("GenerarPortadaGeneral"))
    textos << TextosPortadaGeneral(ParametrosActual(), L.AnoInicio, L.FechaEmision);
  else if (Paso == QLatin1String("GenerarPortadaDiario") || Paso == QLatin1String("GenerarPortadaInventario"))
    textos << TextosPortadaLibro(L.AnoInicio);
  else if (Paso == QLatin1String("GenerarResumenDiario")) textos << TextosResumenDiario(L);
  else if (Paso == QLatin1String("GenerarResumenInventario")) textos << TextosResumenInventario(L);
  else if (!i.Repartir) textos = TextosEstadoLibros(Paso, L, filas);
  // Done before any page is selected, and on each step, so that the family of an earlier step does
  // not stay in force. The same family is used further down to look the report up.
  ElegirFamiliaFondoRave(i.Familia);
  QStringList paginas;
  for (int n = 1; n <= i.Imagenes.size(); ++n) {
    if (i.General) {
      // Covers and summaries keep their own texts: only the fields named
      // below change.
      SeleccionarInformeRave(QLatin1Char(',') + i.Informe, QStringLiteral("Pagina") + QString::number(n));
      CargarGraficoRave(QStringLiteral("Fondo"), QString(), false);
    } else {
      PrepararPaginaCuentas(e, i.Informe, n, i.Imagenes[n - 1], false, true);
    }
    // These names go to the printing call and must match those selected in both passes.
    paginas << QStringLiteral("Pagina") + QString::number(n);
  }
  if (i.Repartir) {
    // The pages whose report holds each box's item, from the open project.
    QList<QSet<QString>> nombres;
    // Asked for only after the pages are prepared, since it is the project open at that moment. If
    // there is none, the name sets stay empty and only the year texts reach the pages.
    TProyectoInforme* proyecto = ProyectoRaveActual();
    TInformeDefinido* informe = proyecto ? proyecto->Informe(i.Informe, i.Familia) : nullptr;
    for (int n = 0; n < i.Imagenes.size(); ++n) {
      // One set is added per picture, even when the report has fewer pages, so the shared-out
      // lists keep matching the page numbers.
      QSet<QString> s;
      if (informe && n < informe->Paginas.size())
        for (const TElementoInforme& el : informe->Paginas[n].Elementos)
          if (el.Tipo == TTipoElemento::Texto) s << el.Nombre;
      nombres << s;
    }
    TTextosPagina todos;
    // The years go by prefix, which RepartirEnPaginas copies to all pages instead of looking for
    // the first that holds them.
    todos << TTextoPagina{TModoTexto::Prefijo, QStringLiteral("EtiAno1"), QString::number(L.AnoInicio)}
          << TTextoPagina{TModoTexto::Prefijo, QStringLiteral("EtiAno2"), QString::number(L.AnoAnterior)};
    todos += TextosNormalLibros(Paso, filas);
    textos = RepartirEnPaginas(todos, nombres);
    // The currency mark belongs to the first page only, so it is added after sharing out.
    if (Paso == QLatin1String("GenerarBalanceNormal") && !textos.isEmpty())
      textos[0] << TTextoPagina{TModoTexto::Nombre, QStringLiteral("EtiEuros"), QStringLiteral("X")};
  }
  // A page without a list of its own gets an empty one from value(), so it prints with no texts
  // set.
  for (int n = 1; n <= i.Imagenes.size(); ++n) {
    // Each page's texts go on while it is the selected one.
    SeleccionarInformeRave(e.RutaRave + QLatin1Char(',') + i.Informe, QStringLiteral("Pagina") + QString::number(n));
    if (Paso == QLatin1String("GenerarPortadaGeneral")) CargarGraficoRave(QStringLiteral("Logo"), LogoEmpresa(), false);
    for (const TTextoPagina& t : textos.value(n - 1)) {
      // The report operation for each mode: 1 for the exact name, 7 for the prefix, 16 for a name
      // the page may lack.
      const int operacion = t.Modo == TModoTexto::Nombre ? 1 : t.Modo == TModoTexto::Prefijo ? 7 : 16;
      ProcesarInformeRave(operacion, t.Nombre, t.Texto);
    }
  }
  // When this returns true the file is neither listed nor counted, yet the step returns false and
  // the run goes on.
  if (ImprimirPaginasCuentas(e, i.Informe, paginas, i.Fichero)) return false;
  const QString fichero = FicheroParteCuentas(e, i.Fichero);
  // Journal parts go to the first list, and with Papel set so do all the others; otherwise
  // inventory parts go to the second.
  if (i.Diario || L.Papel) L.LDocumentosB << fichero;
  else L.LDocumentosC << fichero;
  ContarPaginas(Paso, L);
  return false;
}

}  // namespace

// Settles what a step prints without reading any data. The number of pictures is the number of
// pages, so an unknown name, which matches no branch, yields none. The variants of one statement
// share a part name, such as LIBROC20 for the three balance sheets, while parts A and B of the
// equity statement have separate ones.
TInformeLibros InformePasoLibros(const QString& Paso, const TPaginasLibros& L) {
  TInformeLibros i;
  const bool n = Desde2010(L);
  // The single empty picture stands for one page without a background; the list must not be empty
  // or the page loops would not run.
  const auto general = [&](const char* Informe, const char* Fichero, bool Diario) {
    i.Informe = QString::fromLatin1(Informe);
    i.Imagenes = {QString()};
    i.Fichero = QString::fromLatin1(Fichero);
    i.General = true;
    i.Diario = Diario;
  };
  // Sets only report, pictures and part file; the branches that need a family or sharing out add
  // it afterwards.
  const auto estado = [&](const QString& Informe, const QStringList& Imagenes, const char* Fichero) {
    i.Informe = Informe;
    i.Imagenes = Imagenes;
    i.Fichero = QString::fromLatin1(Fichero);
  };
  if (Paso == QLatin1String("GenerarPortadaGeneral")) general("PortadaLibros", "LIBROA10", true);
  else if (Paso == QLatin1String("GenerarPortadaDiario")) general("PortadaDiario", "LIBROB10", true);
  else if (Paso == QLatin1String("GenerarResumenDiario")) general("ResumenDiario", "LIBROB40", true);
  else if (Paso == QLatin1String("GenerarPortadaInventario")) general("PortadaInventario", "LIBROC10", false);
  else if (Paso == QLatin1String("GenerarResumenInventario")) general("ResumenInventario", "LIBROC90", false);
  else if (Paso == QLatin1String("GenerarBalancePyme")) estado("Balance", ImagenesPaginas("BalancePyme", 3), "LIBROC20");
  else if (Paso == QLatin1String("GenerarBalanceAbreviado")) estado("Balance", ImagenesPaginas("BalanceAbr", 3), "LIBROC20");
  else if (Paso == QLatin1String("GenerarBalanceNormal")) {
    // The five pages have their own family of the "Balance" report, and Repartir has each box
    // placed by looking for its item on those pages.
    estado("Balance", ImagenesPaginas("IBALANCE_NORMAL", 5), "LIBROC20");
    i.Familia = QStringLiteral("IBALANCE_NORMAL");
    i.Repartir = true;
  } else if (Paso == QLatin1String("GenerarPyGPyme")) estado("PyG", {"PyGPyme.JPG"}, "LIBROC30");
  else if (Paso == QLatin1String("GenerarPyGAbreviado")) estado("PyG", {"PyGAbr.JPG"}, "LIBROC30");
  else if (Paso == QLatin1String("GenerarPyGNormal")) {
    estado("PyG", ImagenesPaginas("IPYG_NORMAL", 2), "LIBROC30");
    i.Repartir = true;
  } else if (Paso == QLatin1String("GenerarPatrimonioPyme"))
    estado(n ? "PatNetN" : "PatNet", ImagenesPaginas(n ? "PatNetPymeN" : "PatNetPyme", 5), "LIBROC40");
  else if (Paso == QLatin1String("GenerarPatrimonioAbreviadoA")) estado("PatNet01", {"PatNet01Abr.JPG"}, "LIBROC40");
  else if (Paso == QLatin1String("GenerarPatrimonioAbreviadoB"))
    estado(n ? "PatNetN02" : "PatNet02", ImagenesPaginas(n ? "PatNet02AbrN" : "PatNet02Abr", 6), "LIBROC50");
  else if (Paso == QLatin1String("GenerarPatrimonioNormalA")) estado("PatNet01", {"IECPN_A_NORMAL.JPG"}, "LIBROC40");
  else if (Paso == QLatin1String("GenerarPatrimonioNormalB")) {
    // Not shared out: the item names carry the page number, so TextosEstadoLibros can offer the
    // boxes to each page directly.
    estado("PatNet02", ImagenesPaginas("ECPN_B_NORMAL", 6), "LIBROC50");
    i.Familia = QStringLiteral("ECPN_B_NORMAL");
  } else if (Paso == QLatin1String("GenerarFlujosEfectivo")) {
    estado("Efectivo", ImagenesPaginas("IEFECTIVO_NORMAL", 3), "LIBROC60");
    i.Repartir = true;
  }
  return i;
}

// The map from step name to action. Each action keeps its own copy of the name, because it is
// called after the loop variable is gone.
QHash<QString, TPasoLibros> PasosPaginasLibros() {
  QHash<QString, TPasoLibros> r;
  for (const QString& n : NombresPasosLibros()) r.insert(n, [n](TPaginasLibros& L) { return EjecutarPasoLibros(n, L); });
  // Trial balances have their own generator: 0 here, against 1 to 4 for the quarters below.
  r.insert(QStringLiteral("GenerarBalanceSumasySaldos"),
           [](TPaginasLibros& L) { return GenerarBalanceSumasySaldos(L, 0, L.NivelSumasySaldos); });
  r.insert(QStringLiteral("GenerarBalancesTrimestrales"), [](TPaginasLibros& L) {
    // The first quarter that returns true stops the rest and passes the stop on.
    for (int t = 1; t <= 4; ++t)
      if (GenerarBalanceSumasySaldos(L, t, L.NivelSumasySaldos)) return true;
    return false;
  });
  return r;
}
