#include "filing/data/ListadoSumasSaldos.h"

#include <QDir>
#include <QSet>
#include <algorithm>
#include <array>
#include <memory>

#include "accounting/CalculoBalance.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/FuncionesNumeros.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"

namespace {

// The heading lines of the levels, in order: field, title, chart level of
// the name (its file by the year), left position.
struct TCabeceraSumas {
  const char* Campo;
  const char* Titulo;
  int NivelNombre;  // 1 to 3 the chart levels, 0 the auxiliary accounts (file 39)
  int Izquierda;
};

QList<TCabeceraSumas> Cabeceras(int Nivel) {
  if (Nivel == 2) return {{"GRU", "Grupo", 1, 1}};
  if (Nivel == 3) return {{"GRU", "Grupo", 1, 1}, {"SUB", "Subgr.", 2, 10}};
  if (Nivel == 4)
    return {{"GRU", "Grupo", 1, 1}, {"SUB", "Subgrupo", 2, 10}, {"CTA", "Cuenta", 3, 20}, {"CTAAUX", "Cuenta Auxiliar", 0, 30}};
  return {};
}

QStringList Importes(const QString& Marca, bool Lineas) {
  static const int x[5] = {420, 550, 680, 810, 940};
  static const char* const titulos[5] = {"", "Debe", "Haber", "Saldo deudor", "Saldo acreedor"};
  QStringList r;
  for (int k = 0; k < 5; ++k) {
    QString l = QStringLiteral("{1}1") + Marca + QStringLiteral("{4}COD");
    if (Lineas && *titulos[k]) l += QStringLiteral("{5}") + QString::fromUtf8(titulos[k]);
    l += QStringLiteral("{7}%1{8}99{9}14").arg(x[k]);
    if (Lineas) l += QStringLiteral("{25}*");
    r << l;
  }
  return r;
}

// The lines of a range of accounts from line Inicio on, found by bisection
// in the ordered list.
QPair<int, int> Tramo(const QList<TApunteSumasSaldos>& Apuntes, int Inicio, const QString& Desde, const QString& Hasta) {
  const auto menor = [](const TApunteSumasSaldos& a, const QString& c) { return a.Cuenta < c; };
  const auto mayor = [](const QString& c, const TApunteSumasSaldos& a) { return c < a.Cuenta; };
  const auto i = std::lower_bound(Apuntes.cbegin() + std::clamp<qsizetype>(Inicio, 0, Apuntes.size()), Apuntes.cend(),
                                  Desde, menor);
  const auto f = std::upper_bound(i, Apuntes.cend(), Hasta, mayor);
  return {static_cast<int>(i - Apuntes.cbegin()), static_cast<int>(f - Apuntes.cbegin())};
}

void Saldar(TLineaSumasSaldos& l) {
  if (l.Debe > l.Haber) {
    l.Deudor = RedondearImporte(l.Debe - l.Haber);
    l.Acreedor = 0;
  } else {
    l.Acreedor = RedondearImporte(l.Haber - l.Debe);
    l.Deudor = 0;
  }
}

bool Cero(double v) { return std::llround(v * 100) == 0; }

// The codes of a level (the subaccounts at level 4, their first 1 to 3
// digits above) of the lines that count (kinds 4 and 5 add nothing) that
// have no record in the level's chart file, in code order.
QStringList CodigosSinFicha(const QList<TApunteSumasSaldos>& Apuntes, int Fichero, int Nivel) {
  QSet<QString> codigos;
  for (const TApunteSumasSaldos& a : Apuntes) {
    if (a.Tipo == 4 || a.Tipo == 5) continue;
    const QString c = Nivel >= 4 ? a.Cuenta : a.Cuenta.left(Nivel);
    if (!c.isEmpty()) codigos.insert(c);
  }
  if (codigos.isEmpty()) return {};
  for (const TFilaDatos& r : LeerFilasFicheroCampos(Fichero, QStringLiteral("COD"), QStringLiteral("COD"), 0, {}))
    codigos.remove(r.value(QStringLiteral("COD")).toString().trimmed());
  QStringList r(codigos.begin(), codigos.end());
  r.sort();
  return r;
}

// The chart file with those codes added, or none when there are none.
TClientDataSet* CodigosConAnadidos(int Fichero, const QStringList& Codigos, int DigitosAuxiliar) {
  if (Codigos.isEmpty()) return nullptr;
  return FicheroConCodigosAnadidos(Fichero, TCadenaFiltro(), Codigos, DigitosAuxiliar);
}

}  // namespace

QStringList DisenoSumasSaldos(int Nivel) {
  static const int marcas[4] = {3, 21, 22, 26};
  QStringList r;
  const QList<TCabeceraSumas> c = Cabeceras(Nivel);
  for (int n = 0; n < c.size(); ++n) {
    // The heading's name from its chart file, set for the year at each run.
    r << QStringLiteral("{1}1{%1}1{4}%2{5}%3{7}%4{9}2{13}0{14}NOM")
             .arg(marcas[n])
             .arg(QString::fromLatin1(c[n].Campo), QString::fromUtf8(c[n].Titulo))
             .arg(c[n].Izquierda);
    r << Importes(QStringLiteral("{%1}0").arg(marcas[n]), false);
  }
  static const char* const titulos[4] = {"Grupo", "Subgr.", "Cuenta", "Subcuenta"};
  static const int izquierda[4] = {1, 10, 20, 40};
  static const int nombre[4] = {50, 50, 70, 130};
  const int k = std::clamp(Nivel, 1, 4) - 1;
  r << QStringLiteral("{1}1{4}COD{5}%1{7}%2{9}%3").arg(QString::fromUtf8(titulos[k])).arg(izquierda[k]).arg(k == 3 ? 1 : 2);
  r << QStringLiteral("{1}1{4}NOM{5}Descripción{7}%1{9}1").arg(nombre[k]);
  r << Importes(QString(), true);
  return r;
}

int EtiquetaLineaSumasSaldos(int Nivel) { return Nivel == 4 ? 27 : 3 + (std::clamp(Nivel, 1, 3) - 1) * 6; }

int EtiquetaCabeceraSumasSaldos(int Nivel, int Cabecera) {
  if (Cabecera < 1 || Cabecera >= std::clamp(Nivel, 1, 4) || Cabecera > 3) return 0;
  return 2 + (Cabecera - 1) * 6;
}

int FicheroNivelSumasSaldos(int Nivel, int AnoInicio) {
  static const int nuevos[4] = {411, 412, 413, 415};
  static const int viejos[4] = {1, 2, 3, 5};
  const int k = std::clamp(Nivel, 1, 4) - 1;
  return AnoInicio >= 2008 ? nuevos[k] : viejos[k];
}

TLineaSumasSaldos SumasCodigoSumasSaldos(const QList<TApunteSumasSaldos>& Apuntes, const QString& Codigo, int Nivel,
                                         int DigitosPlan, bool Cabecera) {
  int posicion = 0;
  return SumasCodigoSumasSaldos(Apuntes, Codigo, Nivel, DigitosPlan, Cabecera, posicion);
}

TLineaSumasSaldos SumasCodigoSumasSaldos(const QList<TApunteSumasSaldos>& Apuntes, const QString& Codigo, int Nivel,
                                         int DigitosPlan, bool Cabecera, int& Posicion) {
  TLineaSumasSaldos l;
  l.Codigo = Codigo.trimmed();
  const bool subcuenta = Nivel >= 4;
  const QString desde = subcuenta ? l.Codigo : l.Codigo.leftJustified(DigitosPlan, QLatin1Char('0'));
  const QString hasta = subcuenta ? l.Codigo : l.Codigo.leftJustified(DigitosPlan, QLatin1Char('9'));
  const QPair<int, int> t = Tramo(Apuntes, Posicion, desde, hasta);
  Posicion = std::max(Posicion, t.second);
  bool alguno = false;
  for (int i = t.first; i < t.second; ++i) {
    const TApunteSumasSaldos& a = Apuntes[i];
    if (a.Tipo == 4 || a.Tipo == 5) continue;
    if (Cabecera && Cero(a.Debe) && Cero(a.Haber)) continue;
    alguno = true;
    l.Debe = RedondearImporte(l.Debe + a.Debe);
    l.Haber = RedondearImporte(l.Haber + a.Haber);
  }
  Saldar(l);
  if (Cabecera) l.Imprimir = alguno;
  else l.Imprimir = !(subcuenta && !alguno) && !(Cero(l.Debe) && Cero(l.Haber));
  return l;
}

bool GenerarBalanceSumasySaldos(TPaginasLibros& L, int Trimestre, int NivelSumasySaldos) {
  if (IniciarPasoCuentas(QStringLiteral("Generando balances"))) return true;
  const int nivel = std::clamp(NivelSumasySaldos, 1, 4);
  const int digitos = ParametrosActual().DigitosPlan;
  auto informe = std::make_unique<TInforme>();
  informe->Aplicacion = ObtenerAplicacion();
  informe->Fichero = FicheroNivelSumasSaldos(nivel, L.AnoInicio);
  informe->TipoLetra = QStringLiteral("Arial");
  informe->TamanoLetra = 7;
  informe->NoLineasTotal = true;
  informe->Cabecera = DisenoSumasSaldos(nivel);
  // The headings' names from the year's chart files (the auxiliary
  // accounts from theirs).
  const QList<TCabeceraSumas> cabeceras = Cabeceras(nivel);
  for (int n = 0; n < cabeceras.size(); ++n) {
    const int fichero = cabeceras[n].NivelNombre ? FicheroNivelSumasSaldos(cabeceras[n].NivelNombre, L.AnoInicio) : 39;
    int linea = 0;
    for (int k = 0; k < informe->Cabecera.size(); ++k)
      if (informe->Cabecera[k].contains(QStringLiteral("{4}") + QLatin1String(cabeceras[n].Campo) + QLatin1Char('{'))) linea = k;
    informe->Cabecera[linea].replace(QStringLiteral("{13}0"), QStringLiteral("{13}") + QString::number(fichero));
  }
  informe->Inicializar();
  informe->Fecha = QString(8, QLatin1Char(' '));
  informe->Titulo = TituloSumasSaldos(Trimestre, L.AnoInicio);
  const QString fichero = QDir(L.RutaPDF).filePath(FicheroSumasSaldos(Trimestre) + QStringLiteral(".PDF"));
  informe->RutaPDF = fichero;

  QList<TApunteSumasSaldos> apuntes = LeerApuntesSumasSaldos(L.Periodo, RangoSumasSaldos(L.AnoInicio, Trimestre));
  std::stable_sort(apuntes.begin(), apuntes.end(),
                   [](const TApunteSumasSaldos& a, const TApunteSumasSaldos& b) { return a.Cuenta < b.Cuenta; });
  // The codes of the level that the lines reach and the year's chart
  // lacks are listed too, with an empty name, so that the lines add up to
  // the headings and the book agrees with the journal.
  const TConsultaAbierta conAnadidos(
      CodigosConAnadidos(informe->Fichero, CodigosSinFicha(apuntes, informe->Fichero, nivel),
                         qMax(ParametrosActual().DigitosAuxiliar, 4)));
  informe->FicheroDataSet = conAnadidos.get();
  TLineaSumasSaldos linea;
  std::array<TLineaSumasSaldos, 4> cabecera{};
  double totales[4] = {0, 0, 0, 0};
  // Where the rows and each heading level have got to in the lines: the
  // walk goes forward only, as the rows come in code order.
  int posicionLineas = 0;
  std::array<int, 3> posicionCabeceras{};
  TInforme* i = informe.get();
  i->OnInicioInforme = [&](bool&) {
    for (double& t : totales) t = 0;
    posicionLineas = 0;
    posicionCabeceras.fill(0);
  };
  i->OnChequeoLinea = [&](bool& Si) {
    linea = SumasCodigoSumasSaldos(apuntes, i->CampoInforme(QStringLiteral("COD")).toString(), nivel, digitos, false,
                                   posicionLineas);
    Si = linea.Imprimir;
    if (!Si) return;
    totales[0] = RedondearImporte(totales[0] + linea.Debe);
    totales[1] = RedondearImporte(totales[1] + linea.Haber);
    totales[2] = RedondearImporte(totales[2] + linea.Deudor);
    totales[3] = RedondearImporte(totales[3] + linea.Acreedor);
  };
  const auto chequeoCabecera = [&](int n, bool& Si) {
    // Group at levels 2 to 4, subgroup at 3 and 4, account at 4; the
    // auxiliary account never.
    if (n < 1 || n > 3 || n >= nivel) {
      Si = false;
      return;
    }
    static const char* const campos[3] = {"GRU", "SUB", "CTA"};
    cabecera[n - 1] = SumasCodigoSumasSaldos(apuntes, i->CampoInforme(QLatin1String(campos[n - 1])).toString(), n,
                                              digitos, true, posicionCabeceras[n - 1]);
    Si = cabecera[n - 1].Imprimir;
  };
  i->OnChequeoCabecera1 = chequeoCabecera;
  i->OnChequeoCabecera2 = chequeoCabecera;
  i->OnChequeoCabecera3 = chequeoCabecera;
  i->OnChequeoCabecera4 = chequeoCabecera;
  const auto textos = [](const TLineaSumasSaldos& l, int k) {
    switch (k) {
      case 1: return ImporteATexto(true, l.Debe);
      case 2: return ImporteATexto(true, l.Haber);
      case 3: return ImporteATexto(true, l.Deudor);
      case 4: return ImporteATexto(true, l.Acreedor);
      default: return QString();
    }
  };
  i->OnListaLinea = [&](QObject* Emisor, QString& Valor) {
    const int tag = EtiquetaEmisor(Emisor);
    const int b = EtiquetaLineaSumasSaldos(nivel);
    if (tag >= b && tag < b + 5) {
      Valor = textos(linea, tag - b);
      return;
    }
    for (int n = 1; n <= 3; ++n) {
      const int c = EtiquetaCabeceraSumasSaldos(nivel, n);
      if (c && tag >= c && tag < c + 5) {
        Valor = textos(cabecera[n - 1], tag - c);
        return;
      }
    }
  };
  i->OnListaTotales = [&](QObject* Emisor, QString& Valor) {
    // The first amount column is empty on every line, and so on the total.
    const int k = EtiquetaEmisor(Emisor) - 100 - EtiquetaLineaSumasSaldos(nivel);
    if (k == 0) Valor = QString();
    else if (k >= 1 && k <= 4) Valor = TextoGeneral(totales[k - 1], 15);
  };
  if (!i->Listar(26, QStringLiteral("COD"))) return false;
  if (Trimestre >= 1 && Trimestre <= 4) L.PaginasTrimestrales[Trimestre - 1] += i->TotalPaginas;
  else L.PaginasSumasySaldos += i->TotalPaginas;
  (L.Papel ? L.LDocumentosB : L.LDocumentosC) << fichero;
  return false;
}
