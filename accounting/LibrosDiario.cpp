/*
 * Selects journal postings and turns them into a listing, matrix-printer text or a monthly
 * summary. The three journal filters are built from one TSeleccionDiario through shared condition
 * builders, where an absent condition means no restriction. For the printer, LeerApuntesMatricial
 * reads the postings sorted, LineasDiarioMatricial lays them out in pages and
 * ImprimirLineasMatricial sends them. For the summary, LeerLineasResumen feeds ResumirDiario,
 * which groups by year, slot, side and account and asks the function from NombresCuentaNivel for
 * names; both must be given the same level.
 */
#include "accounting/LibrosDiario.h"

#include <QMap>
#include <tuple>

#include "accounting/CondicionesContables.h"
#include "app/ImpresionTexto.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/ColumnasConsulta.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

// No condition means no restriction, which differs from a condition that matches nothing, as
// CondicionSerieActividad returns for an activity without series.
void AnadirOpcional(TCadenaFiltro& Filtro, const std::optional<TCondicion>& Condicion) {
  if (Condicion) Filtro << *Condicion;
}

// An empty value means the user set no filter, so rows with a blank column cannot be asked for
// through here.
void AnadirIgualSiDado(TCadenaFiltro& Filtro, const QString& Columna, const QString& Valor) {
  if (!Valor.isEmpty()) Filtro << Igual(Columna, Valor);
}

// Each end is inclusive and stands alone: with only Desde given the range has no upper limit.
void AnadirDesdeHasta(TCadenaFiltro& Filtro, const QString& Columna, const QString& Desde, const QString& Hasta) {
  if (!Desde.isEmpty()) Filtro << MayorIgual(Columna, Desde);
  if (!Hasta.isEmpty()) Filtro << MenorIgual(Columna, Hasta);
}

// For numbers and dates 0 marks the open end, so 0 itself cannot serve as a bound.
void AnadirDesdeHasta(TCadenaFiltro& Filtro, const QString& Columna, int Desde, int Hasta) {
  if (Desde != 0) Filtro << MayorIgual(Columna, Desde);
  if (Hasta != 0) Filtro << MenorIgual(Columna, Hasta);
}

namespace {

using columnas::Texto;
using columnas::Entero;
using columnas::Real;

void AnadirAcotacion(TCadenaFiltro& f, const TSeleccionDiario& s) {
  for (const TCondicion& c : CondicionesAcotacion(s.Acotacion, s.Inicial, s.Final)) f << c;
}

// Starts a printer command. In the ESC/P codes ESC E turns bold on and ESC F turns it off, so the
// "E" before "LIBRO" in the page heading belongs to the command, not to the title.
const QString kEscape = QString(QChar(27));

}  // namespace

// Below 2 the doubles are left out, 3 takes only those marked "*", and other values take both. For
// both, a listing sets no condition, while the screen reading names the accepted marks, so a row
// with some other mark in DOB appears only in the listing.
std::optional<TCondicion> CondicionDoble(int Doble, TLecturaDoble Lectura) {
  if (Doble < 2) return TCondicion(CondicionSinDoble);
  if (Doble == 3) return TCondicion("DOB='*'"_sql);
  if (Lectura == TLecturaDoble::Listado) return std::nullopt;
  return TCondicion("(DOB='' OR DOB=' ' OR DOB IS NULL OR DOB='*')"_sql);
}

// A given series wins and the activity is then ignored. Otherwise the activity is replaced by its
// series from file 4, joined with OR; with neither there is no restriction.
std::optional<TCondicion> CondicionSerieActividad(const QString& Serie, int Actividad) {
  if (!Serie.isEmpty()) return Igual(QStringLiteral("SER"), Serie);
  if (Actividad == 0) return std::nullopt;
  QList<TCondicion> series;
  const TConsultaAbierta c(AbrirConsulta(4, QStringLiteral("COD"), QStringLiteral("COD"), 0,
                                         {Igual(QStringLiteral("ACT"), Actividad),
                                          !EsNulo(QStringLiteral("ACT"))}));
  // A query that does not open leaves the list empty and so ends like an activity without series,
  // selecting nothing instead of the whole journal.
  if (c)
    for (c->First(); !c->Eof(); c->Next()) series << Igual(QStringLiteral("SER"), Texto(c.get(), QStringLiteral("COD")));
  // An activity without series selects nothing.
  if (series.isEmpty()) return TCondicion("SER=''"_sql);
  return TCondicion::O(series);
}

// Acotacion chooses the column that Inicial and Final limit: 1 the date, 2 the document, 3 the
// entry number. Other values set no limit.
QList<TCondicion> CondicionesAcotacion(int Acotacion, int Inicial, int Final) {
  QList<TCondicion> r;
  switch (Acotacion) {
    case 1:
      if (Inicial != 0) r << MayorIgual(QStringLiteral("FEC"), Inicial);
      if (Final != 0) r << MenorIgual(QStringLiteral("FEC"), Final);
      break;
    case 2:
      // Unlike the date, the document's lower bound is set even when it is 0.
      r << MayorIgual(QStringLiteral("COD"), Inicial);
      if (Final != 0) r << MenorIgual(QStringLiteral("COD"), Final);
      break;
    case 3:
      // The range starts at 1 when no start is given, so postings with entry number 0 stay out: 0
      // to 50 selects 1 to 50.
      r << MayorIgual(QStringLiteral("ASI"), Inicial != 0 ? Inicial : 1);
      if (Final != 0) r << MenorIgual(QStringLiteral("ASI"), Final);
      break;
    default:
      break;
  }
  return r;
}

TFicherosPlan FicherosPlanPeriodo(int AnoInicial) {
  // Spain's current chart of accounts applies from 2008, so earlier periods look up their accounts
  // in another set of files.
  if (AnoInicial >= 2008) return TFicherosPlan{};
  return TFicherosPlan{1, 2, 3, 39, 5};
}

TCadenaFiltro FiltroListadoDiario(const TSeleccionDiario& s) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("EJE"), s.Periodo);
  AnadirOpcional(f, CondicionDoble(s.Doble, TLecturaDoble::Listado));
  AnadirOpcional(f, CondicionSerieActividad(s.Serie, s.Actividad));
  AnadirAcotacion(f, s);
  AnadirIgualSiDado(f, QStringLiteral("TER"), s.Tercero);
  AnadirIgualSiDado(f, QStringLiteral("JUS"), s.Justificante);
  return f;
}

// Same restrictions as FiltroListadoDiario, but doubles are read in the screen form, which matters
// when Doble asks for both kinds.
TCadenaFiltro FiltroMatricialDiario(const TSeleccionDiario& s) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("EJE"), s.Periodo);
  AnadirOpcional(f, CondicionSerieActividad(s.Serie, s.Actividad));
  AnadirOpcional(f, CondicionDoble(s.Doble, TLecturaDoble::Pantalla));
  AnadirIgualSiDado(f, QStringLiteral("TER"), s.Tercero);
  AnadirIgualSiDado(f, QStringLiteral("JUS"), s.Justificante);
  AnadirAcotacion(f, s);
  return f;
}

// Reads doubles as the listing does, so headings and listing agree on which marks they accept.
TCadenaFiltro FiltroCabecerasDiario(const TSeleccionDiario& s) {
  TCadenaFiltro f;
  f << Igual(QStringLiteral("EJE"), s.Periodo);
  AnadirOpcional(f, CondicionSerieActividad(s.Serie, s.Actividad));
  AnadirAcotacion(f, s);
  AnadirOpcional(f, CondicionDoble(s.Doble, TLecturaDoble::Listado));
  AnadirIgualSiDado(f, QStringLiteral("JUS"), s.Justificante);
  AnadirIgualSiDado(f, QStringLiteral("TER"), s.Tercero);
  return f;
}

QStringList DisenoListadoDiario() {
  return {QStringLiteral("{1}1{3}0{4}ASI{5}Asiento{7}1{9}2"),
          QStringLiteral("{1}1{3}1{4}FEC{5}Fecha{7}100{9}4"),
          QStringLiteral("{1}1{3}0{4}SER{5}Serie{7}2000{9}1"),
          QStringLiteral("{1}1{3}0{4}COD{5}Documento{7}250{9}1"),
          QStringLiteral("{1}1{3}0{4}DOB{5}Doble{7}500{9}1"),
          QStringLiteral("{1}1{4}CTA{5}Subcuenta{7}1{9}1{13}5{14}NOM"),
          QStringLiteral("{1}1{4}DES{5}Concepto{7}450{9}1"),
          QStringLiteral("{1}1{4}DEB{5}Debe{7}800{8}99{9}14{16}*{25}*"),
          QStringLiteral("{1}1{4}HAB{5}Haber{7}920{8}99{9}14{16}*{25}*"),
          QStringLiteral("{1}1{4}EJE{5}Ejercicio{7}2000{9}1")};
}

QString TituloDiario(int Acotacion, int Inicial, int Final, const QString& Serie, const QString& NombrePeriodo) {
  const QString base = QStringLiteral("Libro de diario ");
  // One missing bound is enough to fall back to the period's name. The series is added only for
  // documents, whose numbers mean little without it.
  if (Inicial == 0 || Final == 0) {
    QString t = base + NombrePeriodo;
    if (Acotacion == 2) t += QStringLiteral(" (Serie: ") + Serie + QLatin1Char(')');
    return t;
  }
  switch (Acotacion) {
    case 1: return base + QStringLiteral("del ") + FechaATexto(Inicial) + QStringLiteral(" al ") + FechaATexto(Final);
    case 2:
      // Documents 10 to 50 of series A give "Libro de diario del documento 10 al 50 (Serie: A)".
      // The series is joined after both arg calls, so a "%" in it is not taken as a placeholder.
      return base + QStringLiteral("del documento %1 al %2 (Serie: ").arg(Inicial).arg(Final) + Serie +
             QLatin1Char(')');
    case 3: return base + QStringLiteral("del asiento %1 al %2").arg(Inicial).arg(Final);
    default: return base + NombrePeriodo;
  }
}

// ---- Matrix-printer text ----

QList<TApunteDiario> LeerApuntesMatricial(const TSeleccionDiario& s, int FicheroSubcuentas) {
  QString orden, campos;
  // The columns of the order are not repeated in the field list, though the loop below reads them,
  // so the query has to return both. SER, COD and LIN close each order to keep a document's lines
  // together, which LineasDiarioMatricial needs.
  switch (s.Ordenacion) {
    case 1:
      orden = QStringLiteral("EJE,FEC,SER,COD,LIN");
      campos = QStringLiteral("ASI,CTA,DES,DEB,HAB,DOB");
      break;
    case 2:
      orden = QStringLiteral("EJE,SER,COD,LIN");
      campos = QStringLiteral("ASI,FEC,CTA,DES,DEB,HAB,DOB");
      break;
    case 3:
      orden = QStringLiteral("EJE,ASI,SER,COD,LIN");
      campos = QStringLiteral("FEC,CTA,DES,DEB,HAB,DOB");
      break;
    // An unknown order gives no postings, hence no lines, and ImprimirLineasMatricial then returns
    // false.
    default: return {};
  }
  // The subaccount's name comes joined in the same query.
  const QString nombre = QStringLiteral("NOM_%1_CTA").arg(FicheroSubcuentas == 5 ? 5 : 415);
  QList<TApunteDiario> r;
  const TConsultaAbierta c(AbrirConsulta(7, orden, campos + QLatin1Char(',') + nombre, 0, FiltroMatricialDiario(s)));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    TApunteDiario a;
    a.Asiento = Entero(c.get(), QStringLiteral("ASI"));
    a.Fecha = Entero(c.get(), QStringLiteral("FEC"));
    a.Serie = Texto(c.get(), QStringLiteral("SER"));
    a.Documento = Entero(c.get(), QStringLiteral("COD"));
    a.Doble = Texto(c.get(), QStringLiteral("DOB"));
    a.Cuenta = Texto(c.get(), QStringLiteral("CTA"));
    a.NombreCuenta = Texto(c.get(), nombre);
    a.Descripcion = Texto(c.get(), QStringLiteral("DES"));
    a.Debe = Real(c.get(), QStringLiteral("DEB"));
    a.Haber = Real(c.get(), QStringLiteral("HAB"));
    r << a;
  }
  return r;
}

namespace {

// One text line built column by column, as the printer routines place it.
class TLineaTexto {
 public:
  // Columns count from 0. Text is only appended: after 5 characters, column 13 adds 8 spaces, but
  // a line already past the column gets the text right behind, with no space or cut.
  TLineaTexto& En(int Columna, const QString& Texto) {
    if (linea.size() < Columna) linea += QString(Columna - linea.size(), QLatin1Char(' '));
    linea += Texto;
    return *this;
  }
  // Pads on the left so that amounts end together: 8 characters in a width of 11 get 3 spaces. A
  // wider text is written whole and pushes what follows to the right.
  TLineaTexto& Derecha(int Columna, const QString& Texto, int Anchura) {
    return En(Columna, Texto.size() < Anchura ? QString(Anchura - Texto.size(), QLatin1Char(' ')) + Texto : Texto);
  }
  QString Texto() const { return linea; }

 private:
  QString linea;
};

QString Documento(const TApunteDiario& a) { return a.Serie + QLatin1Char('.') + QString::number(a.Documento); }

QString CabeceraAsiento(const TApunteDiario& a, int Ordenacion) {
  const QString asiento = QStringLiteral("Asiento: ") + QString::number(a.Asiento);
  const QString fecha = QStringLiteral("Fecha: ") + FechaATexto(a.Fecha);
  const QString documento = QStringLiteral("Documento: ") + Documento(a);
  TLineaTexto l;
  l.En(0, QStringLiteral("--- "));
  switch (Ordenacion) {
    case 1: l.En(4, asiento).En(27, fecha).En(50, documento); break;
    case 2:
      l.En(4, fecha).En(27, documento);
      if (a.Asiento != 0) l.En(50, asiento);
      break;
    default:
      l.En(4, documento).En(27, fecha);
      if (a.Asiento != 0) l.En(50, asiento);
      break;
  }
  return l.En(74, a.Doble).En(76, QStringLiteral("---")).Texto();
}

QString Importe(double Valor) { return FormatearNumeroMiles(Valor); }

}  // namespace

// Walks the postings once, opening a group whenever series or document changes. They must arrive
// grouped: a document that came back later would get a second heading and separate totals.
QStringList LineasDiarioMatricial(const QList<TApunteDiario>& Apuntes, int Ordenacion, int Inicial, int Final,
                                  int Hoy) {
  QStringList r;
  if (Apuntes.isEmpty()) return r;
  int contador = 0;
  // The page heading.
  r << kEscape + QStringLiteral("ELIBRO DE DIARIO DEL ") + FechaATexto(Inicial) + QStringLiteral(" AL ") +
           FechaATexto(Final) + kEscape + QLatin1Char('F');
  r << QString();
  r << QString(69, QLatin1Char(' ')) + FechaATexto(Hoy);
  const QString regla(79, QLatin1Char('-'));
  r << regla;
  r << TLineaTexto()
           .En(1, QStringLiteral("Cuenta"))
           .En(37, QStringLiteral("Concepto"))
           .En(63, QStringLiteral("Debe"))
           .En(73, QStringLiteral("Haber "))
           .Texto();
  r << regla << QString();
  // Title, blank, date, rule, column names, rule and blank make 7 lines.
  contador += 7;

  // Points to the first posting of the document under way, inside Apuntes. It supplies the heading
  // that is repeated after a page break.
  const TApunteDiario* enCurso = nullptr;
  double totalDebe = 0, totalHaber = 0;
  auto total = [&] {
    r << TLineaTexto()
             .En(0, QString(37, QLatin1Char('-')))
             .Derecha(56, Importe(totalDebe), 11)
             .Derecha(68, Importe(totalHaber), 11)
             .Texto();
    r << QString();
    contador += 2;
  };
  for (const TApunteDiario& a : Apuntes) {
    // The break is tested before the change of document, so when both fall on one posting the old
    // heading is repeated above the old totals, and only then does the new document begin.
    if (contador >= 62) {
      r << QStringLiteral(" \f");
      contador = 3;
      if (enCurso) r << CabeceraAsiento(*enCurso, Ordenacion);
    }
    if (!enCurso || a.Serie != enCurso->Serie || a.Documento != enCurso->Documento) {
      // Between documents, totals are written only when the one that ends has a series and a
      // number.
      if (enCurso && !enCurso->Serie.isEmpty() && enCurso->Documento != 0) total();
      totalDebe = totalHaber = 0;
      enCurso = &a;
      r << CabeceraAsiento(a, Ordenacion);
    }
    // Rounding after each addition keeps binary remainders from building up over a long document.
    totalDebe = RedondearImporte(totalDebe + a.Debe);
    totalHaber = RedondearImporte(totalHaber + a.Haber);
    TLineaTexto l;
    // The cuts keep the columns apart: a name of 23 from column 13 ends before 36, and a concept
    // of 19 from 37 ends just where the debit field starts, at 56.
    l.En(0, a.Cuenta).En(13, a.NombreCuenta.left(23)).En(37, a.Descripcion.left(19));
    // A zero amount stays blank. The credit still lands in its place, because Derecha fills the
    // line up to column 68 first.
    if (a.Debe != 0) l.Derecha(56, Importe(a.Debe), 11);
    if (a.Haber != 0) l.Derecha(68, Importe(a.Haber), 11);
    r << l.Texto();
    contador += 1;
  }
  // The loop closes a document only when another begins, so the last one is closed here. The early
  // return ensures there is one.
  total();
  return r;
}

// True means that there were lines and they were handed over; it does not tell how the printing
// went. With an empty list no print is opened.
bool ImprimirLineasMatricial(const QStringList& Lineas, int Impresora) {
  if (Lineas.isEmpty()) return false;
  AbrirImpresionTexto();
  for (const QString& l : Lineas) {
    // An empty line puts no text but still advances the paper, which keeps the page's line count
    // right.
    if (!l.isEmpty()) PonerTextoImpresion(0, l);
    EscribirLineaImpresion();
  }
  EnviarImpresionTexto(Impresora);
  return true;
}

// ---- Browsable journal ----

QString DefinicionDiarioAccesible() {
  return QStringLiteral("S18_COD*,S5_SER,I_DOC,I_FEC,S40_DES,R_IMP,I_ASITIP,I_TIPINT");
}

// Introduccion 1 depends on the entry: type 1 gives 7 even when Forma is Diario, because it is
// tested first. From 2 to 10, and for 0 and 13, the answer is 6; 11, 12 and other values give 0.
int PantallaAsientoDiario(int Introduccion, int TipoAsiento, TPasoFacturas Forma) {
  if (Introduccion == 1) {
    if (TipoAsiento == 1) return 7;
    if (TipoAsiento == 2 || Forma == TPasoFacturas::Diario) return 8;
    return 0;
  }
  if (Introduccion == 0 || (Introduccion >= 2 && Introduccion <= 10) || Introduccion == 13) return 6;
  return 0;
}

// ---- Summarised journal ----

int HuecoDiarioResumido(int Fecha, int TipoAsiento) {
  // Special entries get slots outside the months 1 to 12, so they sort before January or after
  // December and do not swell a month. A closing entry dated 31 December goes to 14, not 12.
  switch (TipoAsiento) {
    case 3: return 0;
    case 4: return 13;
    case 5: return 14;
    default: return DescomponerFecha(Fecha).Mes;
  }
}

// Must stay in step with HuecoDiarioResumido. Whatever is not 0, 13 or 14 is taken as a month
// number.
QString NombreHuecoDiarioResumido(int Hueco) {
  if (Hueco == 0) return QStringLiteral("Apertura");
  if (Hueco == 13) return QStringLiteral("Pérdidas y Ganancias");
  if (Hueco == 14) return QStringLiteral("Cierre");
  return NombreMes(Hueco, false);
}

QString CuentaNivel(const QString& Subcuenta, int Nivel, int DigitosAuxiliar) {
  int digitos = 0;
  switch (Nivel) {
    case 1: digitos = 1; break;
    case 2: digitos = 2; break;
    case 3: digitos = 3; break;
    case 4: digitos = DigitosAuxiliar; break;
    default: return Subcuenta;
  }
  // "57200001" at level 2 gives "57". Passing through a number drops leading zeros, which suits
  // the numeric keys that NombresCuentaNivel uses for levels 1 to 4.
  return QString::number(TextoAEntero(Subcuenta.left(digitos)));
}

// The key also sets the order of the result: year, slot, "D" before "H", then account as text. The
// rows need no later sort.
QList<TFilaDiarioResumido> ResumirDiario(const QList<TLineaResumen>& Lineas, int Nivel, int DigitosAuxiliar,
                                         const std::function<QString(const QString& Cuenta)>& Nombre) {
  using TClave = std::tuple<int, int, QString, QString>;
  QMap<TClave, TFilaDiarioResumido> filas;
  QHash<QString, QString> nombres;
  // Remembers names, empty ones included, so an account that appears in several months and on both
  // sides is looked up once.
  auto nombreDe = [&](const QString& cuenta) {
    auto i = nombres.constFind(cuenta);
    if (i != nombres.constEnd()) return *i;
    const QString n = Nombre ? Nombre(cuenta) : QString();
    nombres.insert(cuenta, n);
    return n;
  };
  auto sumar = [&](int ano, int hueco, const QString& lado, const QString& cuenta, double importe) {
    const TClave clave{ano, hueco, lado, cuenta};
    auto i = filas.find(clave);
    if (i == filas.end()) {
      TFilaDiarioResumido f;
      f.Ano = ano;
      f.Mes = hueco;
      f.DebHab = lado;
      f.Cuenta = cuenta;
      f.NombreMes = NombreHuecoDiarioResumido(hueco);
      f.Nombre = nombreDe(cuenta);
      (lado == QLatin1String("D") ? f.Debe : f.Haber) = importe;
      filas.insert(clave, f);
      return;
    }
    // A row fills only the amount of its own side; the other side of the same account has its own
    // row.
    double& suma = lado == QLatin1String("D") ? i->Debe : i->Haber;
    suma = RedondearImporte(suma + importe);
  };
  for (const TLineaResumen& l : Lineas) {
    const int ano = DescomponerFecha(l.Fecha).Ano;
    const int hueco = HuecoDiarioResumido(l.Fecha, l.TipoAsiento);
    const QString cuenta = CuentaNivel(l.Cuenta, Nivel, DigitosAuxiliar);
    // Debits and credits are not netted: 100 and 50 in debit and 40 in credit for one account and
    // month give a "D" row of 150 and an "H" row of 40. Zero amounts create no row.
    if (l.Debe != 0) sumar(ano, hueco, QStringLiteral("D"), cuenta, l.Debe);
    if (l.Haber != 0) sumar(ano, hueco, QStringLiteral("H"), cuenta, l.Haber);
  }
  return filas.values();
}

// There is no condition on EJE: the dates alone set the range, which may cross years, so
// ResumirDiario keeps the year in its key.
TCadenaFiltro FiltroDiarioResumido(int Doble, int FechaInicial, int FechaFinal, const QString& Serie, int Actividad) {
  TCadenaFiltro f;
  AnadirOpcional(f, CondicionDoble(Doble, TLecturaDoble::Pantalla));
  AnadirDesdeHasta(f, QStringLiteral("FEC"), FechaInicial, FechaFinal);
  AnadirOpcional(f, CondicionSerieActividad(Serie, Actividad));
  return f;
}

QList<TLineaResumen> LeerLineasResumen(const TCadenaFiltro& Filtro, const std::function<bool(int Fecha)>& Progreso) {
  QList<TLineaResumen> r;
  const QString orden = QStringLiteral("EJE,FEC");
  const QString campos = QStringLiteral("ASITIP,CTA,DEB,HAB");
  // Straight from the engine where it can, without the in-memory copy.
  TResultadoSQL filas;
  if (LeerConsultaDirecta(7, orden, campos, 0, Filtro, filas)) {
    // Positions are found once by name, before the loop. A column that is not there gives -1, for
    // which value returns an empty variant, so the field reads as 0 or empty.
    const int fec = filas.Columnas.indexOf(QStringLiteral("FEC")), tip = filas.Columnas.indexOf(QStringLiteral("ASITIP"));
    const int cta = filas.Columnas.indexOf(QStringLiteral("CTA")), deb = filas.Columnas.indexOf(QStringLiteral("DEB"));
    const int hab = filas.Columnas.indexOf(QStringLiteral("HAB"));
    r.reserve(filas.Filas.size());
    for (const QVariantList& f : filas.Filas) {
      TLineaResumen l;
      l.Fecha = f.value(fec).toInt();
      // Progreso returns true to stop. The current row is left out and the earlier ones are still
      // returned, so the caller must remember the cancel to tell a partial result from a full one.
      if (Progreso && Progreso(l.Fecha)) break;
      l.TipoAsiento = f.value(tip).toInt();
      l.Cuenta = f.value(cta).toString().trimmed();
      l.Debe = f.value(deb).toDouble();
      l.Haber = f.value(hab).toDouble();
      r << l;
    }
    return r;
  }
  // Used when the direct read is not possible. It fills the same fields and stops in the same way,
  // so a change to one loop belongs in both.
  const TConsultaAbierta c(AbrirConsulta(7, orden, campos, 0, Filtro));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    TLineaResumen l;
    l.Fecha = Entero(c.get(), QStringLiteral("FEC"));
    if (Progreso && Progreso(l.Fecha)) break;
    l.TipoAsiento = Entero(c.get(), QStringLiteral("ASITIP"));
    l.Cuenta = Texto(c.get(), QStringLiteral("CTA"));
    l.Debe = Real(c.get(), QStringLiteral("DEB"));
    l.Haber = Real(c.get(), QStringLiteral("HAB"));
    r << l;
  }
  return r;
}

std::function<QString(const QString& Cuenta)> NombresCuentaNivel(int Nivel, const TFicherosPlan& Ficheros) {
  int fichero = Ficheros.Subcuentas;
  switch (Nivel) {
    case 1: fichero = Ficheros.Grupos; break;
    case 2: fichero = Ficheros.Subgrupos; break;
    case 3: fichero = Ficheros.Cuentas; break;
    case 4: fichero = Ficheros.Auxiliares; break;
    default: break;
  }
  // Levels 1 to 4 are searched by number and whole subaccounts by text, matching what CuentaNivel
  // returns for each level.
  const bool porTexto = Nivel < 1 || Nivel > 4;
  // Captures by value, so the function stays valid after Ficheros is gone.
  return [fichero, porTexto](const QString& Cuenta) -> QString {
    const QVariant clave = porTexto ? QVariant(Cuenta) : QVariant(static_cast<qlonglong>(TextoAEntero(Cuenta)));
    // The search must come first, since LeerCampo is given no key and reads from the record
    // located. An account that is not found gets an empty name.
    if (!LocalizarRegistro(fichero, clave)) return QString();
    QVariant v;
    LeerCampo(fichero, QStringLiteral("NOM"), v);
    return v.toString().trimmed();
  };
}
