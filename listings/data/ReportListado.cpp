#include "listings/data/ReportListado.h"

#include <algorithm>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "listings/data/CeldasListado.h"
#include "listings/data/ConsultaListado.h"
#include "listings/data/DisenoListado.h"
#include "listings/data/Informe.h"
#include "platform/db/ConjuntoDatos.h"
#include "platform/rtl/Reloj.h"

namespace {
// The pijama tint of odd lines.
constexpr quint32 kColorPijama = 16574690;
// Width of a cell whose kind sets none.
constexpr double kAnchoDefecto = 65;
// The group tags of levels 1 to 4 and their subtotal tags.
constexpr int kMarcasGrupo[4] = {3, 21, 22, 26};
constexpr int kMarcasSubtotal[4] = {16, 23, 24, 27};

bool Presente(const QString& Linea, int Numero) {
  return Linea.contains(QLatin1Char('{') + QString::number(Numero) + QLatin1Char('}'));
}

// The group level (0 to 3) whose band a design line's cell goes into, or -1
// for the detail band.
int NivelGrupo(const QString& Linea) {
  for (int n = 0; n < 4; ++n)
    if (Presente(Linea, kMarcasGrupo[n])) return n;
  return -1;
}

// Width and alignment of a total by the column's kind.
void MedirTotal(TCeldaReport& c, int Tipo, const TMedidasLetra& m) {
  if (Tipo == 1 || Tipo == 8) {
    c.AutoAjuste = true;
    c.Alineacion = TAlineacionCelda::Izquierda;
  } else if (Tipo == 2) {
    c.AutoAjuste = false;
    c.Ancho = 45;
    c.Alineacion = TAlineacionCelda::Izquierda;
  } else {
    c.AutoAjuste = false;
    c.Ancho = Tipo == 15 ? m.AnchoNumeroCorto : m.AnchoNumero;
    c.Alineacion = TAlineacionCelda::Derecha;
  }
}
}  // namespace

TMedidasLetra MedidasLetra(int TamanoLetra) {
  const int t = qBound(5, TamanoLetra, 10);
  if (t == 5) return {15, 75, 30};
  if (t == 6) return {20, 90, 40};
  if (t == 7) return {20, 100, 50};
  if (t < 10) return {25, 110, 60};
  return {30, 120, 70};
}

TReportListado::TReportListado(TInforme& Informe) : informe(Informe) {}

void TReportListado::Construir() {
  informe.TomarDiseno();
  PrepararPagina();
  TextosCabecera();
  Columnas();
}

void TReportListado::PrepararPagina() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) a = informe.Aplicacion;
  TPlantillaReport& p = Plantilla;
  if (a) {
    // The workstation's margin shifts the printed page sideways.
    p.MargenIzquierdo += a->MargenInformes;
    p.MargenDerecho -= a->MargenInformes;
    QString fecha;
    if (a->FechaListado) fecha = !informe.Fecha.isEmpty() ? informe.Fecha : FechaATexto(FechaHoy());
    if (a->HoraListado) {
      const int m = MinutosAhora();
      fecha += QStringLiteral("  ") + EnteroATexto(m / 60, 2) + QLatin1Char(':') + EnteroATexto(m % 60, 2);
    }
    p.Control(QStringLiteral("LFecha"))->Texto = fecha;
    TCeldaReport* imagen = p.Control(QStringLiteral("Imagen"));
    if (a->LogotipoListado && !a->GraficoListado.isEmpty()) {
      imagen->Figura.load(a->GraficoListado);
    } else {
      imagen->Visible = false;
      for (const char* n : {"LEmpresa", "LDireccion", "LPoblacion", "LProvincia", "LCIF"})
        p.Control(QString::fromLatin1(n))->Izquierda = 10;
    }
    if (!a->SombraListado)
      for (TBandaReport& g : p.Grupo) g.Color = Qt::white;
  }
  p.TituloEnTodasLasPaginas = informe.CabeceraenTodas;
  p.Grupo[0].NuevaPagina = informe.SaltoGrupo;

  // Fonts and heights.
  Medidas = MedidasLetra(informe.TamanoLetra);
  const int alto = Medidas.AltoBanda;
  QList<TBandaReport*> bandas{&p.BandadeCabecera, &p.BandadeDetalle, &p.BandaResumen};
  for (TBandaReport& g : p.Grupo) bandas << &g;
  for (TBandaReport& g : p.PiedeGrupo) bandas << &g;
  for (TBandaReport* b : bandas) {
    b->Fuente = informe.TipoLetra;
    b->Puntos = informe.TamanoLetra;
  }
  p.BandadeCabecera.Alto = informe.DobleCabecera ? 60 : 37;
  p.BandadeCabecera.Celda(QStringLiteral("QRShape3"))->Arriba = p.BandadeCabecera.Alto - 5;
  p.BandadeDetalle.Alto = informe.Interlineado == IIDobleEspacio ? 2 * alto : alto;
  const bool dobles[4] = {informe.DobleTotal1, informe.DobleTotal2, informe.DobleTotal3, informe.DobleTotal4};
  for (int n = 0; n < 4; ++n) p.PiedeGrupo[n].Alto = dobles[n] ? 2 * alto + 20 : alto + 10;
  p.BandaResumen.Alto = informe.DobleTotal ? 2 * alto + 20 : alto + 10;
}

void TReportListado::TextosCabecera() {
  TPlantillaReport& p = Plantilla;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) a = informe.Aplicacion;
  const char* nombres[] = {"LEmpresa", "LDireccion", "LPoblacion", "LProvincia", "LCIF"};
  QStringList identidad;
  if (!informe.TituloEmpresa.isEmpty())
    identidad = {informe.TituloEmpresa, informe.TituloDireccion, informe.TituloPoblacion, informe.TituloProvincia,
                 informe.TituloCIF};
  else if (a)
    identidad = {a->Empresa, a->Direccion, a->Poblacion, a->Provincia, a->Cif};
  for (int i = 0; i < 5; ++i) p.Control(QString::fromLatin1(nombres[i]))->Texto = identidad.value(i);

  p.Horizontal = informe.Horizontal;
  if (informe.Horizontal) {
    for (int n = 2; n <= 9; ++n) p.Control(QStringLiteral("QRShape%1").arg(n))->Ancho = 1540;
    p.Control(QStringLiteral("LineaSeparacion"))->Ancho = 1540;
    p.Control(QStringLiteral("LTitulo1"))->Ancho = 1540;
    p.Control(QStringLiteral("LTitulo2"))->Ancho = 1540;
    p.Control(QStringLiteral("LFecha"))->Izquierda = 1400;
    p.Control(QStringLiteral("LPagina"))->Izquierda = 1470;
    for (int n = 1; n <= 4; ++n) p.Control(QStringLiteral("LLinea%1").arg(n))->Izquierda = 1100;
  }
  p.Control(QStringLiteral("LTitulo1"))->Texto = informe.Titulo;
  p.Control(QStringLiteral("LTitulo2"))->Texto = informe.Titulo;
  const QString lineas[4] = {informe.Linea1, informe.Linea2, informe.Linea3, informe.Linea4};
  for (int n = 0; n < 4; ++n) p.Control(QStringLiteral("LLinea%1").arg(n + 1))->Texto = lineas[n];
}

void TReportListado::Columnas() {
  TPlantillaReport& p = Plantilla;
  const QStringList& diseno = informe.DisenoListado;
  const int lineas = diseno.size();
  int enlazadas = 0;
  for (int i = 0; i < lineas; ++i) enlazadas += informe.EnlazadoEnConsulta(i) ? 1 : 0;
  if (lineas + enlazadas > kMaximoCeldasReport)
    throw ErrorBaseDatos(QStringLiteral("El listado tiene más de %1 columnas").arg(kMaximoCeldasReport));

  if (informe.DobleCabecera) {
    TCeldaReport extra = NuevaCelda(TClaseCelda::Etiqueta, QStringLiteral("DobleCabecera"), 0, 0, 3);
    extra.Texto = informe.TextoDobleCabecera;
    extra.AutoAjuste = true;
    p.BandadeCabecera.Celdas << extra;
  }
  const double arribaTitulo = informe.DobleCabecera ? 30 : 3;
  bool miembroVisto[4] = {false, false, false, false};
  int siguienteCelda = lineas;
  for (int i = 1; i <= lineas; ++i) {
    const QString& linea = diseno.at(i - 1);
    const int izquierda = MarcaEntera(linea, 7);
    const int tipo = MarcaEntera(linea, 9);
    const QString campo = ValorMarca(linea, 4);
    const bool conEnlace = MarcaEntera(linea, 13) != 0;
    const bool ultima = i == lineas;
    const int izquierdaSiguiente = ultima ? 0 : MarcaEntera(diseno.at(i), 7);

    // 1, 2: the title and the data cell.
    TCeldaReport titulo = NuevaCelda(TClaseCelda::Etiqueta, QStringLiteral("CabeceradeCampo%1").arg(i), 0, izquierda,
                                arribaTitulo);
    titulo.Texto = ValorMarca(linea, 5);
    titulo.AutoAjuste = true;
    TCeldaReport dato = NuevaCelda(TClaseCelda::Dato, QStringLiteral("CampoEdicion%1").arg(i), i, izquierda, 3);
    dato.Campo = campo;
    dato.Ajustar = true;
    dato.Ancho = kAnchoDefecto;

    // 3: alignment by kind.
    if (!conEnlace) {
      if (tipo == 3 || tipo == 13 || tipo == 14 || tipo == 15) {
        titulo.AutoAjuste = false;
        titulo.Ancho = tipo == 15 ? Medidas.AnchoNumeroCorto : Medidas.AnchoNumero;
        titulo.Alineacion = TAlineacionCelda::Derecha;
        dato.Alineacion = TAlineacionCelda::Derecha;
      } else if (tipo == 4 || tipo == 5) {
        titulo.Alineacion = TAlineacionCelda::Centro;
      }
    }

    // 4: group members move into their group band.
    const int nivel = NivelGrupo(linea);
    if (nivel >= 0) {
      miembroVisto[nivel] = true;
      TBandaReport& g = p.Grupo[nivel];
      g.Habilitada = true;
      const int orden = MarcaEntera(linea, kMarcasGrupo[nivel]);
      if (orden == 1)
        g.Expresion = QStringList{campo};
      else if (orden >= 2 && orden <= 5)
        g.Expresion << campo;
      titulo.Visible = false;
      dato.Arriba = 3;
      dato.AutoAjuste = true;
      dato.Negrita = nivel == 0;
      dato.Cursiva = nivel == 1;
    }
    TBandaReport& bandaDato = nivel >= 0 ? p.Grupo[nivel] : p.BandadeDetalle;
    // A code's description in a group heading stops before the next cell of
    // its heading, as a row's texts stop before the next column.
    const bool nombreAcotado =
        conEnlace && nivel >= 0 && !ultima && NivelGrupo(diseno.at(i)) == nivel && izquierdaSiguiente > izquierda;

    // 5: a description the query brings gets a cell of its own.
    const bool enConsulta = informe.EnlazadoEnConsulta(i - 1);
    TCeldaReport descripcion;
    if (enConsulta) {
      const int k = ++siguienteCelda;
      dato.Nombre = QStringLiteral("REL%1").arg(k);
      descripcion = NuevaCelda(TClaseCelda::Dato, QStringLiteral("CampoEdicion%1").arg(k), k, izquierda, 3);
      descripcion.Campo = informe.AliasDescripcion(i - 1);
      descripcion.Ajustar = true;
      descripcion.Ancho = kAnchoDefecto;
      if (nivel >= 0) {
        descripcion.AutoAjuste = !nombreAcotado;
        descripcion.Negrita = dato.Negrita;
        descripcion.Cursiva = dato.Cursiva;
      }
    }

    // 6: the grand total and its second line.
    if (MarcaBooleana(linea, 25)) {
      p.BandaResumen.Habilitada = true;
      TCeldaReport total = NuevaCelda(TClaseCelda::Expresion, QStringLiteral("Total%1").arg(i), i + 100, izquierda, 14);
      if (MarcaEntera(linea, 1) != 4 && tipo != 1) total.Campo = campo;
      MedirTotal(total, tipo, Medidas);
      p.BandaResumen.Celdas << total;
      if (informe.DobleTotal) {
        TCeldaReport segunda = NuevaCelda(TClaseCelda::Etiqueta, QStringLiteral("DobleTotal%1").arg(i), i + 200, izquierda, 40);
        segunda.Texto = QStringLiteral(" ");
        MedirTotal(segunda, tipo, Medidas);
        p.BandaResumen.Celdas << segunda;
      }
    }

    // 7: subtotals, once a member of their level stands on this line or an earlier one.
    const bool dobles[4] = {informe.DobleTotal1, informe.DobleTotal2, informe.DobleTotal3, informe.DobleTotal4};
    for (int n = 0; n < 4; ++n) {
      if (!MarcaBooleana(linea, kMarcasSubtotal[n]) || !miembroVisto[n]) continue;
      TBandaReport& pie = p.PiedeGrupo[n];
      pie.Habilitada = true;
      const int tag = i + 1100 + 100 * n;
      if (tipo != 1) {
        TCeldaReport sub = NuevaCelda(TClaseCelda::Expresion,
                                 n == 0 ? QStringLiteral("SUB%1").arg(i) : QStringLiteral("SubTotal%1_%2").arg(n + 1).arg(i),
                                 tag, izquierda, 14);
        if (MarcaEntera(linea, 1) != 4) sub.Campo = campo;
        sub.ReiniciarTrasImprimir = true;
        MedirTotal(sub, tipo, Medidas);
        pie.Celdas << sub;
      } else {
        TCeldaReport sub = NuevaCelda(TClaseCelda::Etiqueta, QStringLiteral("SubTotal%1_%2").arg(n + 1).arg(i), tag, izquierda, 14);
        sub.Texto = QStringLiteral(" ");
        sub.AutoAjuste = true;
        pie.Celdas << sub;
      }
      if (dobles[n]) {
        TCeldaReport segunda = NuevaCelda(TClaseCelda::Etiqueta, QStringLiteral("DobleSubTotal%1_%2").arg(n + 1).arg(i),
                                     i + 2100 + 100 * n, izquierda, 40);
        segunda.Texto = QStringLiteral(" ");
        MedirTotal(segunda, tipo, Medidas);
        pie.Celdas << segunda;
      }
    }

    // 8: the data cell's width.
    const bool miembro123 = Presente(linea, 3) || Presente(linea, 21) || Presente(linea, 22);
    auto hueco = [&] {
      if (!ultima && !miembro123 && izquierdaSiguiente > izquierda)
        dato.Ancho = izquierdaSiguiente - izquierda - 10;
      else
        dato.AutoAjuste = true;
    };
    if (enConsulta && MarcaBooleana(linea, 32)) {
      dato.AutoAjuste = false;
      dato.Ancho = 0;
    } else {
      switch (tipo) {
        case 1: hueco(); break;
        case 2:
          if (conEnlace) hueco();
          else dato.AutoAjuste = true;
          break;
        case 3:
        case 4:
        case 14: dato.Ancho = Medidas.AnchoNumero; break;
        case 6:
          if (!ultima) dato.Ancho = izquierdaSiguiente - izquierda - 10;
          else dato.AutoAjuste = true;
          break;
        case 8:
        case 9: dato.AutoAjuste = true; break;
        case 13:
          if (!ultima && nivel < 0) {
            if (!conEnlace) dato.Ancho = Medidas.AnchoNumero;
            else hueco();
          } else {
            dato.AutoAjuste = true;
          }
          break;
        case 15: dato.Ancho = Medidas.AnchoNumeroCorto; break;
        default: break;
      }
    }
    if (nombreAcotado && !enConsulta) {
      dato.AutoAjuste = false;
      dato.Ancho = izquierdaSiguiente - izquierda - 10;
    }
    // A centred title stands over its cell when the cell has a width.
    if (titulo.Alineacion == TAlineacionCelda::Centro && !dato.AutoAjuste) {
      titulo.AutoAjuste = false;
      titulo.Ancho = dato.Ancho;
    }

    p.BandadeCabecera.Celdas << titulo;
    bandaDato.Celdas << dato;
    if (enConsulta) bandaDato.Celdas << descripcion;
  }
  if (!informe.NoLineasTotal) p.BandaResumen.Habilitada = true;
  // The cells of a first total line are raised before those of its second
  // line, so that the second may use what the first stored.
  auto primeroLaPrimera = [](QList<TCeldaReport>& Celdas, int Segunda) {
    std::stable_partition(Celdas.begin(), Celdas.end(), [Segunda](const TCeldaReport& c) { return c.Tag < Segunda; });
  };
  for (TBandaReport& pie : p.PiedeGrupo) primeroLaPrimera(pie.Celdas, 2000);
  primeroLaPrimera(p.BandaResumen.Celdas, 200);
}

TEmisorListado& TReportListado::EmisorCelda(const TBandaReport& Banda, const TCeldaReport& Celda) {
  if (&Banda != bandaEmisores) {
    bandaEmisores = &Banda;
    emisoresBanda = &emisores[&Banda];
  }
  const qsizetype n = &Celda - Banda.Celdas.constData();
  if (n < 0 || n >= Banda.Celdas.size()) return emisor;
  if (emisoresBanda->size() <= size_t(n)) emisoresBanda->resize(size_t(Banda.Celdas.size()));
  std::unique_ptr<TEmisorListado>& e = (*emisoresBanda)[size_t(n)];
  if (!e) e = std::make_unique<TEmisorListado>();
  return *e;
}

QList<TPaginaBandas> TReportListado::Preparar() {
  TInforme& i = informe;
  TPlantillaReport& p = Plantilla;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) a = i.Aplicacion;
  const bool pijama = a && a->EfectoPijama;
  const QColor colorPijama = ColorDeEntero(kColorPijama);
  int* contadores[4] = {&i.NumLineasGrupo1, &i.NumLineasGrupo2, &i.NumLineasGrupo3, &i.NumLineasGrupo4};
  using TChequeoCabecera = std::function<void(int, bool&)>;
  using TChequeo = std::function<void(bool&)>;
  const TChequeoCabecera* cabeceras[4] = {&i.OnChequeoCabecera1, &i.OnChequeoCabecera2, &i.OnChequeoCabecera3,
                                          &i.OnChequeoCabecera4};
  const TChequeo* pies[4] = {&i.OnChequeoPie1, &i.OnChequeoPie2, &i.OnChequeoPie3, &i.OnChequeoPie4};
  auto registros = [](int n) {
    return n == 1 ? QStringLiteral("1 registro") : QString::number(n) + QStringLiteral(" registros");
  };

  // The cells the events write on every page and footer, found by name once.
  TCeldaReport* lineaPagina = p.Control(QStringLiteral("LPagina"));
  TCeldaReport* etiquetasGrupo[4];
  for (int n = 0; n < 4; ++n)
    etiquetasGrupo[n] = p.PiedeGrupo[n].Celda(QStringLiteral("EtiquetaTotalGrupo%1").arg(n + 1));

  TEventosReport e;
  e.Inicio = [&] {
    p.BandadePagina.Habilitada = false;
    bool si = true;
    if (i.OnInicioInforme) i.OnInicioInforme(si);
    return si;
  };
  e.InicioPagina = [&](int pagina) {
    lineaPagina->Texto =
        QStringLiteral("Página ") + QString::number(i.Pagina1 != 0 ? pagina + i.Pagina1 - 1 : pagina);
    i.TotalPaginas = pagina;
  };
  e.ChequeoLinea = [&] {
    bool si = true;
    if (i.OnChequeoLinea) i.OnChequeoLinea(si);
    if (si && pijama) p.BandadeDetalle.Color = i.NumLineas % 2 != 0 ? colorPijama : QColor(Qt::white);
    return si;
  };
  e.LineaImpresa = [&] {
    ++i.NumLineas;
    for (int* c : contadores) ++*c;
  };
  e.ChequeoCabecera = [&](int nivel) {
    bool si = true;
    if (*cabeceras[nivel - 1]) (*cabeceras[nivel - 1])(nivel, si);
    *contadores[nivel - 1] = 0;
    if (nivel == 1 && !i.SaltoGrupo) p.Grupo[0].NuevaPagina = i.SaltodePagina;
    return si;
  };
  e.ChequeoPie = [&](int nivel) {
    bool si = true;
    if (*pies[nivel - 1]) (*pies[nivel - 1])(si);
    etiquetasGrupo[nivel - 1]->Texto =
        i.SiLineasGrupos ? QStringLiteral("(") + registros(*contadores[nivel - 1]) + QStringLiteral(")") : QString();
    return si;
  };
  e.ChequeoTotales = [&] {
    bool si = true;
    if (i.OnChequeoTotales) i.OnChequeoTotales(si);
    if (!i.NoLineasTotal)
      p.BandaResumen.Celda(QStringLiteral("EtiquetaTotal"))->Texto = QStringLiteral("Total (") + registros(i.NumLineas) +
                                                                     QStringLiteral(")");
    i.NumLineas = 0;
    return si;
  };
  e.Imprimir = [&](TBandaReport& banda, TCeldaReport& celda, QString& texto) {
    ImprimirCeldaListado(i, banda, celda, texto, EmisorCelda(banda, celda));
  };
  e.ImprimirValor = [&](TBandaReport& banda, TCeldaReport& celda, const QVariant& valor, QString& texto) {
    ImprimirCeldaListado(i, banda, celda, valor, texto, EmisorCelda(banda, celda));
  };
  TDataSet* datos = i.DatosListado();
  if (datos) {
    e.Primera = [datos] { datos->First(); };
    e.Fin = [datos] { return datos->Eof(); };
    e.Siguiente = [datos] { datos->Next(); };
  }
  e.Valor = [&](const QString& campo) { return i.CampoSQL(campo); };
  e.Texto = TextoValorCrudo;
  // With the title on every page the second page header would repeat it.
  e.FinPagina = [&] {
    if (!p.TituloEnTodasLasPaginas) p.InformeEndPage();
  };
  e.Final = [&] {
    emisor.setObjectName(QStringLiteral("Informe"));
    emisor.setProperty("Tag", 0);
    if (i.OnFinalInforme) i.OnFinalInforme(&emisor);
  };
  return PrepararInformeBandas(p, e);
}
