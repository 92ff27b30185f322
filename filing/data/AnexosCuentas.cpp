#include "filing/data/AnexosCuentas.h"

#include <QSet>

#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "filing/data/AnexoMemoria.h"

namespace {

using M = TModoTextoAnexo;

// "EtiAno" + Desde ... "EtiAno" + Hasta.
QStringList Serie(const QString& Base, int Desde, int Hasta) {
  QStringList r;
  for (int k = Desde; k <= Hasta; ++k) r << Base + QString::number(k);
  return r;
}

TAnosAnexoCuentas Anos(const QString& Base, int Desde, int Hasta, M Modo = M::Suave) {
  return {Serie(Base, Desde, Hasta), Modo};
}

TPaginaAnexoCuentas Pagina(int Numero, const QString& Imagen, TAnosAnexoCuentas Ano, TAnosAnexoCuentas Anterior,
                           QList<int> Documentos, QList<int> DocumentosAnterior) {
  TPaginaAnexoCuentas p;
  p.Pagina = Numero;
  p.Imagen = Imagen;
  p.Ano = std::move(Ano);
  p.Anterior = std::move(Anterior);
  p.Documentos = std::move(Documentos);
  p.DocumentosAnterior = std::move(DocumentosAnterior);
  return p;
}

TAnexoCuentas Anexo(const char* Numero, const char* Informe, int Digitos, const char* Fichero,
                    QList<TPaginaAnexoCuentas> Paginas) {
  TAnexoCuentas a;
  a.Marca = QStringLiteral("Anexo") + QLatin1String(Numero);
  a.Paso = QStringLiteral("GenerarAnexo") + QLatin1String(Numero);
  a.Texto = QStringLiteral("Generando anexo ") + QLatin1String(Numero);
  a.Informe = QLatin1String(Informe);
  a.Digitos = Digitos;
  a.Fichero = QLatin1String(Fichero);
  a.Paginas = std::move(Paginas);
  return a;
}

QList<TAnexoCuentas> Construir() {
  const QString ano = QStringLiteral("EtiAno"), ant = QStringLiteral("EtiAnoAnt");
  QList<TAnexoCuentas> t;
  // [3] The application of the result: its year texts by prefix.
  t << Anexo("3", "Memoria3", 5, "LIBROC83",
             {Pagina(1, QStringLiteral("Memoria3.JPG"), {{ano + "1", ano + "2"}, M::Prefijo},
                     {{ant + "1", ant + "2"}, M::Prefijo}, {27}, {27})});
  // [5] Fixed assets: the year's texts and amounts strict.
  {
    TPaginaAnexoCuentas p = Pagina(1, QStringLiteral("Memoria5.JPG"), Anos(ano, 1, 8, M::Estricto),
                                   Anos(ant, 1, 6, M::Estricto), {15}, {15});
    p.ImportesEstrictos = true;
    t << Anexo("5", "Memoria5", 3, "LIBROC85", {p});
  }
  // [6] Financial assets: every box sent to both pages; page 2's previous
  // year texts always.
  {
    TPaginaAnexoCuentas p2 = Pagina(2, QStringLiteral("Memoria6_2.JPG"), Anos(ano, 10, 13), {}, {16}, {16});
    p2.AnteriorSiempre = Anos(ant, 10, 15);
    t << Anexo("6", "Memoria6", 3, "LIBROC86",
               {Pagina(1, QStringLiteral("Memoria6_1.JPG"), Anos(ano, 1, 9), Anos(ant, 1, 9), {16}, {16}), p2});
  }
  // [7] Financial liabilities; [10/11] income, expenses and grants.
  t << Anexo("7", "Memoria7", 3, "LIBROC87",
             {Pagina(1, QStringLiteral("Memoria7.JPG"), Anos(ano, 1, 10), Anos(ant, 1, 8), {17}, {17})});
  t << Anexo("10", "Memoria10", 3, "LIBROC90",
             {Pagina(1, QStringLiteral("Memoria10.JPG"), Anos(ano, 1, 3), Anos(ant, 1, 3), {20}, {20})});
  // [12] Related parties: pages 1 and 3 the year, 2 and 4 the previous
  // year (printed only with it), 5 both and the other information
  // (document 23).
  {
    QList<TPaginaAnexoCuentas> paginas;
    for (int i = 1; i <= 4; ++i) {
      const QString imagen = QStringLiteral("Memoria12_%1.JPG").arg(i);
      if (i % 2 == 1) {
        paginas << Pagina(i, imagen, Anos(ano, 1, 1), {}, {22}, {});
      } else {
        TPaginaAnexoCuentas p = Pagina(i, imagen, {}, Anos(ant, 1, 1), {}, {22});
        p.SoloConAnterior = true;
        paginas << p;
      }
    }
    paginas << Pagina(5, QStringLiteral("Memoria12_5.JPG"), Anos(ano, 1, 3), Anos(ant, 1, 3), {22, 23}, {22, 23});
    t << Anexo("12", "Memoria12", 3, "LIBROC92", paginas);
  }
  // [13] Other information: page 5 of annex 12 alone.
  t << Anexo("13", "Memoria12", 3, "LIBROC93",
             {Pagina(5, QStringLiteral("Memoria12_5.JPG"), Anos(ano, 3, 3), Anos(ant, 3, 3), {23}, {23})});
  // [14] Environment (page 1, both years) and emission rights (page 2, the
  // year alone), the year texts strict.
  t << Anexo("14", "Memoria14", 3, "LIBROC94",
             {Pagina(1, QStringLiteral("Memoria14_1.JPG"), Anos(ano, 1, 1, M::Estricto), Anos(ant, 1, 1, M::Estricto),
                     {24}, {24}),
              Pagina(2, QStringLiteral("Memoria14_2.JPG"), Anos(ano, 1, 7, M::Estricto), {}, {25}, {})});
  // [15] Supplier payment deferrals.
  t << Anexo("15", "Memoria15", 5, "LIBROC95",
             {Pagina(1, QStringLiteral("Memoria15.JPG"), Anos(ano, 1, 1, M::Estricto), Anos(ant, 1, 1), {26}, {26})});
  // The transition sheet to the new accounting rules.
  TAnexoCuentas transicion;
  transicion.Marca = QStringLiteral("Transicion");
  transicion.Paso = QStringLiteral("GenerarHojaTransicion");
  transicion.Texto = QStringLiteral("Generando hoja de transición a nuevas normas contables");
  transicion.Informe = QStringLiteral("Transicion");
  transicion.Digitos = 0;
  transicion.Fichero = QStringLiteral("LIBROC97");
  transicion.Paginas = {TPaginaAnexoCuentas()};
  transicion.Rellenar = false;
  t << transicion;
  return t;
}

void AnadirAnos(QList<TTextoAnexoCuentas>& Textos, const TAnosAnexoCuentas& Grupo, int Valor) {
  for (const QString& n : Grupo.Nombres) Textos.append({n, QString::number(Valor), Grupo.Modo});
}

void AnadirImportes(QList<TTextoAnexoCuentas>& Textos, const QMap<int, double>& Importes, int Digitos,
                    bool Anterior, M Modo) {
  const QMap<QString, QString> t = TextosCasillasAnexo(Importes, Digitos, Anterior);
  for (auto it = t.cbegin(); it != t.cend(); ++it) Textos.append({it.key(), it.value(), Modo});
}

void PonerTexto(const TTextoAnexoCuentas& t) {
  switch (t.Modo) {
    case M::Estricto:
      ProcesarInformeRave(1, t.Nombre, t.Valor);
      break;
    case M::Suave:
      ProcesarInformeRave(16, t.Nombre, t.Valor);
      break;
    case M::Prefijo:
      ProcesarInformeRave(7, t.Nombre, t.Valor);
      break;
  }
}

}  // namespace

const QList<TAnexoCuentas>& TablaAnexosCuentas() {
  static const QList<TAnexoCuentas> tabla = Construir();
  return tabla;
}

const TAnexoCuentas* AnexoCuentas(const QString& Paso) {
  for (const TAnexoCuentas& a : TablaAnexosCuentas())
    if (a.Paso == Paso) return &a;
  return nullptr;
}

QList<TPaginaRellenaAnexo> RellenarAnexoCuentas(const TAnexoCuentas& Anexo, int AnoInicio, bool ConAnterior,
                                                const TImportesAnexoCuentas& Importes) {
  QList<TPaginaRellenaAnexo> r;
  for (const TPaginaAnexoCuentas& p : Anexo.Paginas) {
    if (p.SoloConAnterior && !ConAnterior) continue;
    TPaginaRellenaAnexo pagina;
    pagina.Pagina = p.Pagina;
    pagina.Imagen = p.Imagen;
    if (Anexo.Rellenar) {
      AnadirAnos(pagina.Textos, p.Ano, AnoInicio);
      AnadirAnos(pagina.Textos, p.AnteriorSiempre, AnoInicio - 1);
      if (ConAnterior) AnadirAnos(pagina.Textos, p.Anterior, AnoInicio - 1);
      for (int d : p.Documentos)
        AnadirImportes(pagina.Textos, Importes.Actual.value(d), Anexo.Digitos, false,
                       p.ImportesEstrictos ? M::Estricto : M::Suave);
      if (ConAnterior)
        for (int d : p.DocumentosAnterior)
          AnadirImportes(pagina.Textos, Importes.Anterior.value(d), Anexo.Digitos, true, M::Suave);
    }
    r << pagina;
  }
  return r;
}

TImportesAnexoCuentas LeerImportesAnexoCuentas(const TAnexoCuentas& Anexo, const TEmisionCuentas& E) {
  TImportesAnexoCuentas r;
  QSet<int> actuales, anteriores;
  for (const TPaginaAnexoCuentas& p : Anexo.Paginas) {
    for (int d : p.Documentos) actuales.insert(d);
    for (int d : p.DocumentosAnterior) anteriores.insert(d);
  }
  for (int d : actuales) r.Actual.insert(d, TDocumentoAnexo::Leer(E.Periodo.trimmed(), d));
  TAplicacion* a = ObtenerAplicacion();
  if (E.ConAnterior() && a)
    for (int d : anteriores)
      r.Anterior.insert(d, TDocumentoAnexo::LeerAnterior(*a, E.PeriodoAnterior.trimmed(), d, E.BDAnterior.trimmed()));
  return r;
}

bool GenerarAnexoCuentas(const TAnexoCuentas& Anexo, TEmisionCuentas& E) {
  if (IniciarPasoCuentas(Anexo.Texto)) return true;
  QStringList paginas;
  if (!Anexo.Rellenar) {
    SeleccionarInformeRave(E.RutaRave + QLatin1Char(',') + Anexo.Informe, QStringLiteral("Pagina1"));
    paginas << QStringLiteral("Pagina1");
    return ImprimirPaginasCuentas(E, Anexo.Informe, paginas, Anexo.Fichero);
  }
  const QList<TPaginaRellenaAnexo> rellenas =
      RellenarAnexoCuentas(Anexo, E.AnoInicio, E.ConAnterior(), LeerImportesAnexoCuentas(Anexo, E));
  for (const TPaginaRellenaAnexo& p : rellenas) {
    PrepararPaginaCuentas(E, Anexo.Informe, p.Pagina, p.Imagen, false, true);
    for (const TTextoAnexoCuentas& t : p.Textos) PonerTexto(t);
    // Only the pages that print take a number: without the previous year
    // annex 12's three pages follow on from each other.
    ++E.NumeroPagina;
    if (E.NumerarPaginas)
      ProcesarInformeRave(1, QStringLiteral("EtiPagina"),
                          QString::number(E.NumeroPagina) + QLatin1Char('/') + QString::number(E.TotalPaginas));
    paginas << QStringLiteral("Pagina") + QString::number(p.Pagina);
  }
  return ImprimirPaginasCuentas(E, Anexo.Informe, paginas, Anexo.Fichero);
}

namespace {

bool Generar(const char* Paso, TEmisionCuentas& E) {
  const TAnexoCuentas* a = AnexoCuentas(QLatin1String(Paso));
  return a ? GenerarAnexoCuentas(*a, E) : false;
}

}  // namespace

bool GenerarAnexo3(TEmisionCuentas& E) { return Generar("GenerarAnexo3", E); }
bool GenerarAnexo5(TEmisionCuentas& E) { return Generar("GenerarAnexo5", E); }
bool GenerarAnexo6(TEmisionCuentas& E) { return Generar("GenerarAnexo6", E); }
bool GenerarAnexo7(TEmisionCuentas& E) { return Generar("GenerarAnexo7", E); }
bool GenerarAnexo10(TEmisionCuentas& E) { return Generar("GenerarAnexo10", E); }
bool GenerarAnexo12(TEmisionCuentas& E) { return Generar("GenerarAnexo12", E); }
bool GenerarAnexo13(TEmisionCuentas& E) { return Generar("GenerarAnexo13", E); }
bool GenerarAnexo14(TEmisionCuentas& E) { return Generar("GenerarAnexo14", E); }
bool GenerarAnexo15(TEmisionCuentas& E) { return Generar("GenerarAnexo15", E); }
bool GenerarHojaTransicion(TEmisionCuentas& E) { return Generar("GenerarHojaTransicion", E); }

QList<QPair<QString, TPasoCuentas>> PasosAnexosCuentas() {
  return {{QStringLiteral("GenerarAnexo3"), GenerarAnexo3},   {QStringLiteral("GenerarAnexo5"), GenerarAnexo5},
          {QStringLiteral("GenerarAnexo6"), GenerarAnexo6},   {QStringLiteral("GenerarAnexo7"), GenerarAnexo7},
          {QStringLiteral("GenerarAnexo10"), GenerarAnexo10}, {QStringLiteral("GenerarAnexo12"), GenerarAnexo12},
          {QStringLiteral("GenerarAnexo13"), GenerarAnexo13}, {QStringLiteral("GenerarAnexo14"), GenerarAnexo14},
          {QStringLiteral("GenerarAnexo15"), GenerarAnexo15}, {QStringLiteral("GenerarHojaTransicion"), GenerarHojaTransicion}};
}
