#include "accounting/Periodos.h"

#include "accounting/ParametrosEmpresa.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/NormalizacionCampos.h"
#include "data/Condiciones.h"

namespace {

struct TEstadoPeriodos {
  TPeriodosLeidos actual;
  TArreglo<TPeriodosLeidos, 1, MaximoPeriodosLeidos> leidos;
  int numero = 0;
};

TEstadoPeriodos& Estado() {
  static TEstadoPeriodos estado;
  return estado;
}

}  // namespace

TPeriodosLeidos& PeriodoActual() { return Estado().actual; }
TArreglo<TPeriodosLeidos, 1, MaximoPeriodosLeidos>& PeriodosLeidos() { return Estado().leidos; }
int& NumeroPeriodosLeidos() { return Estado().numero; }

void InicializarPeriodosLeidos() {
  Estado().numero = 0;
  Estado().actual.Codigo.clear();
}

void ReiniciarPeriodos() { Estado() = TEstadoPeriodos(); }

TArreglo<int, 1, 12> MesesBloqueados(const QString& Meses) {
  // Only blanks, "*", "-", "N", "P" and "S" count; a character a month.
  const QString meses = NormalizarTexto(Meses, 12, 12);
  TArreglo<int, 1, 12> bloqueos;
  for (int mes = 1; mes <= 12; ++mes) {
    const QChar c = mes <= meses.size() ? meses.at(mes - 1) : QLatin1Char(' ');
    bloqueos[mes] = c == QLatin1Char('*') ? 1 : c == QLatin1Char('P') ? 2 : 0;
  }
  return bloqueos;
}

TMoneda MonedaDePeriodo(int Moneda) { return Moneda == 1 ? MoPesetas : MoEuros; }

namespace {

int EnteroDe(const QVariantMap& f, const char* columna) {
  const QVariant v = f.value(QLatin1String(columna));
  if (v.typeId() == QMetaType::QString) return static_cast<int>(TextoAEntero(v.toString()));
  return v.toInt();
}

double RealDe(const QVariantMap& f, const char* columna) {
  const QVariant v = f.value(QLatin1String(columna));
  if (v.typeId() == QMetaType::QString) return TextoAReal(v.toString());
  return v.toDouble();
}

QString TextoDe(const QVariantMap& f, const char* columna) {
  return f.value(QLatin1String(columna)).toString();
}

}  // namespace

TPeriodosLeidos PeriodoDeFila(const QString& Codigo, const QVariantMap& Fila) {
  TPeriodosLeidos p;
  p.Codigo = Codigo;
  p.Nombre = TextoDe(Fila, "NOM");
  p.FechaInicial = EnteroDe(Fila, "INI");
  const TPartesFecha inicio = DescomponerFecha(p.FechaInicial);
  p.DiaInicial = inicio.Dia;
  p.MesInicial = inicio.Mes;
  p.AnoInicial = inicio.Ano;
  p.FechaFinal = EnteroDe(Fila, "FIN");
  const TPartesFecha final = DescomponerFecha(p.FechaFinal);
  p.DiaFinal = final.Dia;
  p.MesFinal = final.Mes;
  p.AnoFinal = final.Ano;
  p.SerieApertura = TextoDe(Fila, "SERAPE");
  p.SeriePyG = TextoDe(Fila, "SERPER");
  p.SeriePyGB = TextoDe(Fila, "SERPGB");
  p.SerieCierre = TextoDe(Fila, "SERCIE");
  p.SerieCierreB = TextoDe(Fila, "SERCIB");
  p.SerieExistencias = TextoDe(Fila, "SEREXI");
  p.Serie89 = TextoDe(Fila, "SER89");
  p.DocumentoApertura = EnteroDe(Fila, "DOCAPE");
  p.DocumentoAperturaB = EnteroDe(Fila, "DOCAPB");
  p.DocumentoPyG = EnteroDe(Fila, "DOCPER");
  p.DocumentoPyGB = EnteroDe(Fila, "DOCPGB");
  p.DocumentoCierre = EnteroDe(Fila, "DOCCIE");
  p.DocumentoCierreB = EnteroDe(Fila, "DOCCIB");
  p.DocumentoCierre89 = EnteroDe(Fila, "DOC89");
  p.DocumentoExistencias = EnteroDe(Fila, "DOCEXI");
  p.PeriodoAnterior = TextoDe(Fila, "ANT");
  p.BDAnterior = TextoDe(Fila, "BDANT");
  const int moneda = EnteroDe(Fila, "MON");
  p.Moneda = moneda == 0 ? 2 : moneda;
  p.Cerrado = TextoDe(Fila, "CER") == QLatin1String("*");
  p.Prorrata = RealDe(Fila, "PRO");
  p.ProrrataFinal = RealDe(Fila, "PROFIN");
  p.TipoCalculoProrrata = EnteroDe(Fila, "CALPRO");
  p.TipoProrrata = EnteroDe(Fila, "TIPPRO");
  p.MesBloqueado = MesesBloqueados(TextoDe(Fila, "MES"));
  return p;
}

bool LeerPeriodoDe(const QString& Codigo,
                   const std::function<bool(const QString& Codigo, QVariantMap& Fila)>& LeerFila) {
  TEstadoPeriodos& e = Estado();
  // A full cache is emptied as a whole.
  if (e.numero == MaximoPeriodosLeidos) InicializarPeriodosLeidos();
  // An empty code is never taken from memory: it is no period.
  if (!Codigo.isEmpty() && e.actual.Codigo == Codigo) return true;
  for (int i = 1; i <= e.numero && !Codigo.isEmpty(); ++i) {
    if (e.leidos[i].Codigo == Codigo) {
      e.actual = e.leidos[i];
      return true;
    }
  }
  QVariantMap fila;
  if (!LeerFila || !LeerFila(Codigo, fila)) return false;
  ++e.numero;
  e.leidos[e.numero] = PeriodoDeFila(Codigo, fila);
  e.actual = e.leidos[e.numero];
  return true;
}

bool LeerPeriodo(const QString& Codigo) {
  return LeerPeriodoDe(Codigo, [](const QString& codigo, QVariantMap& fila) {
    const QList<TFilaDatos> filas = LeerFilasFichero(20, QString(), 0, Igual(QStringLiteral("COD"), codigo));
    if (filas.isEmpty()) return false;
    fila = filas.first();
    return true;
  });
}

void OlvidarPeriodoLeido(const QString& Codigo) {
  TEstadoPeriodos& e = Estado();
  int queda = 0;
  for (int i = 1; i <= e.numero; ++i)
    if (e.leidos[i].Codigo != Codigo) e.leidos[++queda] = e.leidos[i];
  for (int i = queda + 1; i <= e.numero; ++i) e.leidos[i] = TPeriodosLeidos();
  e.numero = queda;
  if (e.actual.Codigo == Codigo) e.actual.Codigo.clear();
}

bool LeerPeriodoActualizado(const QString& Codigo) {
  OlvidarPeriodoLeido(Codigo);
  return LeerPeriodo(Codigo);
}
