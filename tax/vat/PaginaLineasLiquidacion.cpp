#include "tax/vat/PaginaLineasLiquidacion.h"

#include <QScrollArea>
#include <QTabWidget>

#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Importes.h"
#include "recordbar/Barra.h"

namespace {
double ValorDe(const TEntrada* e) { return e ? e->Valor().toDouble() : 0.0; }
}  // namespace

TPaginaLineasLiquidacion ConstruirLineasLiquidacion(TFormulario* Pantalla, QWidget* Pagina,
                                                    const QTabWidget* Cuaderno,
                                                    const QList<QPair<QString, QString>>& Claves,
                                                    const QString& TituloBase, const QString& TituloNoDeducible) {
  TPaginaLineasLiquidacion p;
  auto* desplazamientoLineas = new QScrollArea(Pagina);
  desplazamientoLineas->setObjectName(QStringLiteral("DesplazamientoLineas"));
  desplazamientoLineas->setGeometry(0, 0, Cuaderno->width() - 6, Cuaderno->height() - 30);
  QWidget* hoja = new QWidget;
  hoja->setObjectName(QStringLiteral("Lineas"));
  hoja->setFixedSize(790, 440);
  desplazamientoLineas->setWidget(hoja);
  p.Hoja = hoja;
  p.Barra2 = new TBarra(Pantalla, hoja, {.Name = QStringLiteral("Barra2")});
  p.Tabla1 = new TTabla(Pantalla, hoja,
                        {.Name = QStringLiteral("Tabla1"), .Left = 4, .Top = 30, .Width = 780, .Lineas = 8});
  p.Tabla1->setColumns({{QStringLiteral("TIPIVA"), QStringLiteral("Tipo de I.V.A."), 120, Qt::AlignLeft},
                        {QStringLiteral("TIPFAC"), QStringLiteral("Tipo de factura"), 240, Qt::AlignLeft},
                        {QStringLiteral("POR"), QStringLiteral("%"), 60, Qt::AlignRight},
                        {QStringLiteral("BAS"), TituloBase, 110, Qt::AlignRight},
                        {QStringLiteral("CUO"), QStringLiteral("Cuota"), 100, Qt::AlignRight},
                        {QStringLiteral("PRO"), QStringLiteral("No deducible"), 100, Qt::AlignRight}});
  for (const auto& [nombre, columna] : Claves)
    p.Claves << new TEntrada(Pantalla, hoja,
                             {.Name = nombre, .Left = 4, .Top = 240, .Barra = 2, .TipodeBarra = Detalle,
                              .Field = columna, .Tipo = Entero, .LongitudEdit = 4, .Titulo = columna,
                              .TituloEsp = 120, .EdicionWidth = 50, .Enabled = false, .Visible = false});
  p.TipoIVA = new TEntrada(Pantalla, hoja,
                           {.Name = QStringLiteral("TipoIVA"), .Left = 4, .Top = 240, .Barra = 2,
                            .TipodeBarra = Detalle, .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPIVA"),
                            .Tipo = Entero, .Obligatorio = true, .TabladeOpciones = 21,
                            .Titulo = QStringLiteral("Tipo de I.V.A."), .TituloEsp = 120, .ComboWidth = 170});
  p.TipoFactura = new TEntrada(Pantalla, hoja,
                               {.Name = QStringLiteral("TipoFactura"), .Left = 4, .Top = 268, .Barra = 2,
                                .TipodeBarra = Detalle, .TipoEntrada = TeOpciones, .Field = QStringLiteral("TIPFAC"),
                                .Tipo = Entero, .TabladeOpciones = 47, .Titulo = QStringLiteral("Tipo de factura"),
                                .TituloEsp = 120, .ComboWidth = 260});
  p.BaseRepercutido = new TEntrada(Pantalla, hoja,
                                   {.Name = QStringLiteral("BaseRepercutido"), .Left = 4, .Top = 296, .Barra = 2,
                                    .TipodeBarra = Detalle, .Field = QStringLiteral("BAS"), .Tipo = Importe,
                                    .Titulo = TituloBase, .TituloEsp = 120});
  p.PorcentajeRepercutido = new TEntrada(Pantalla, hoja,
                                         {.Name = QStringLiteral("PorcentajeRepercutido"), .Left = 4, .Top = 324,
                                          .Barra = 2, .TipodeBarra = Detalle, .Field = QStringLiteral("POR"),
                                          .Tipo = TEntradaTipo::Numero, .Titulo = QStringLiteral("%"),
                                          .TituloEsp = 120, .EdicionWidth = 70});
  p.CuotaRepercutido = new TEntrada(Pantalla, hoja,
                                    {.Name = QStringLiteral("CuotaRepercutido"), .Left = 4, .Top = 352, .Barra = 2,
                                     .TipodeBarra = Detalle, .Field = QStringLiteral("CUO"), .Tipo = Importe,
                                     .Titulo = QStringLiteral("Cuota"), .TituloEsp = 120});
  p.ProrrataSoportado = new TEntrada(Pantalla, hoja,
                                     {.Name = QStringLiteral("ProrrataSoportado"), .Left = 4, .Top = 380, .Barra = 2,
                                      .TipodeBarra = Detalle, .Field = QStringLiteral("PRO"), .Tipo = Importe,
                                      .Titulo = TituloNoDeducible, .TituloEsp = 120, .UltimoDetalle = true});
  return p;
}

void ConectarLineasLiquidacion(const TPaginaLineasLiquidacion& Lineas, std::function<void(bool)> Salida) {
  for (TEntrada* e : {Lineas.BaseRepercutido, Lineas.PorcentajeRepercutido})
    e->OnSalidaconCambio = [Salida](QObject*) { Salida(true); };
  for (TEntrada* e : {Lineas.CuotaRepercutido, Lineas.TipoIVA, Lineas.TipoFactura, Lineas.ProrrataSoportado})
    e->OnSalidaconCambio = [Salida](QObject*) { Salida(false); };
}

void RecalcularCuotaLinea(const TEntrada* Base, const TEntrada* Porcentaje, TEntrada* Cuota) {
  Cuota->setValor(RedondearImporte(ValorDe(Base) * ValorDe(Porcentaje) / 100.0));
}

void TitularNoDeducibleLineas(TEntrada* Campo, TTabla* Tabla, bool ConProrrata, const QString& CampoProrrata,
                              const QString& CampoNoDeducible) {
  Campo->setTitulo(ConProrrata ? CampoProrrata : CampoNoDeducible);
  QList<TColumna> columnas = Tabla->Columns();
  if (columnas.size() == 6) {
    columnas[5].Titulo = ConProrrata ? QStringLiteral("Prorrata") : QStringLiteral("No deducible");
    Tabla->setColumns(columnas);
  }
}
