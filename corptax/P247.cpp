/*
 * Adds the related party's fields to the shared line annex. Most are plain entries or choices from
 * numbered option tables, and one of those tables depends on the period: the types of operation
 * differ by year. PeriodoSalidaconCambio therefore reads the period and swaps the table. It is
 * hooked to the period field and also handed to Completar, so the annex can run it as well.
 */
#include "corptax/P247.h"

#include "accounting/Periodos.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "recordbar/EntradaConsulta.h"

// The change falls on the year the period starts in: 2010 still takes table 63, 2011 already takes
// 60.
int TablaTiposOperacion247(int Ano) { return Ano >= 2011 ? 60 : 63; }

TF247::TF247(QWidget* Propietario)
    : TFAnexoLineas(Propietario,
                    {.Nombre = QStringLiteral("F247"),
                     .Titulo = QStringLiteral("Operaciones con personas o entidades vinculadas"),
                     .Fichero = 188,
                     .ColumnaLinea = QStringLiteral("LIN"),
                     .TipoAltura = 9,
                     .Ancho = 760,
                     .Columnas = {{QStringLiteral("NIF"), QStringLiteral("N.I.F."), 110, Qt::AlignLeft},
                                  {QStringLiteral("NOM"), QStringLiteral("Nombre"), 300, Qt::AlignLeft},
                                  {QStringLiteral("FIS"), QStringLiteral("P.F."), 40, Qt::AlignLeft},
                                  {QStringLiteral("PRO"), QStringLiteral("Provincia"), 70, Qt::AlignLeft},
                                  {QStringLiteral("INGPAG"), QStringLiteral("Tipo"), 60, Qt::AlignLeft},
                                  {QStringLiteral("IMP"), QStringLiteral("Importe"), 120, Qt::AlignRight}}}) {
  const int y = kArribaCampos;
  // The leading :: reaches the data type; without it NIF would name the field being created.
  NIF = new TEntrada(this, this,
                     {.Name = QStringLiteral("NIF"), .Left = 8, .Top = y, .Barra = 1, .Field = QStringLiteral("NIF"),
                      .Tipo = ::NIF, .LongitudEdit = 14, .Mayusculas = true, .Obligatorio = true,
                      .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 230, .EdicionWidth = 130});
  NOMBRE = new TEntrada(this, this,
                        {.Name = QStringLiteral("NOMBRE"), .Left = 8, .Top = y + 26, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 40, .Mayusculas = true, .Obligatorio = true,
                         .Titulo = QStringLiteral("Apellidos y nombre / Razón social"), .TituloEsp = 230,
                         .EdicionWidth = 300});
  // The code typed, of at most two characters, belongs to column PRO; the name beside it is looked
  // up in file 920 by COD. The filter on TIP keeps the lookup list to the entries of type 5, since
  // other types in that file are not meant for this field.
  Provincia = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("Provincia"), .Left = 8, .Top = y + 52, .Barra = 1, .Field = QStringLiteral("PRO"),
       .FicheroSalida = 920, .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(50/Código),NOM(300/Provincia)"),
       .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 5)}, .NoExiste = true, .Mayusculas = true,
       .LongitudEdit = 2, .Titulo = QStringLiteral("Provincia / País"), .TituloEsp = 230, .WidthEntrada = 40,
       .WidthSalida = 260});
  Entrada1 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada1"), .Left = 8, .Top = y + 78, .Barra = 1,
                           .Field = QStringLiteral("IMP"), .Tipo = Importe, .LongitudEdit = 10,
                           .Titulo = QStringLiteral("Importe"), .TituloEsp = 230, .EdicionWidth = 110});
  // Shares the row of the amount, which ends at 8 + 230 + 110 = 348, so the check box at 420 stays
  // clear of it.
  Fisica = new TEntrada(this, this,
                        {.Name = QStringLiteral("Fisica"), .Left = 420, .Top = y + 78, .Barra = 1,
                         .TipoEntrada = TeCheck, .Field = QStringLiteral("FIS"),
                         .Titulo = QStringLiteral("Persona física"), .TituloEsp = 110});
  // The four choice fields share one shape and differ in name, column, options table, caption and
  // height on the form. Column names are plain ASCII, which QLatin1String requires to carry them
  // over unchanged.
  const auto opciones = [this](const QString& Nombre, const char* Columna, int Tabla, const QString& Titulo,
                               int Top) {
    return new TEntrada(this, this,
                        {.Name = Nombre, .Left = 8, .Top = Top, .Barra = 1, .TipoEntrada = TeOpciones,
                         .Field = QLatin1String(Columna), .Tipo = Entero, .TabladeOpciones = Tabla, .Titulo = Titulo,
                         .TituloEsp = 230, .ComboWidth = 500});
  };
  Entrada2 = opciones(QStringLiteral("Entrada2"), "TIPVIN", 59, QStringLiteral("Tipo de vinculación"), y + 104);
  // Table 60 is a starting value, the one for periods from 2011 on; PeriodoSalidaconCambio
  // replaces it once a period is known.
  TipoOperacion = opciones(QStringLiteral("TipoOperacion"), "TIPOPE", 60, QStringLiteral("Tipo de operación"), y + 130);
  Entrada4 = opciones(QStringLiteral("Entrada4"), "INGPAG", 64, QStringLiteral("Ingreso o pago"), y + 156);
  Entrada5 = opciones(QStringLiteral("Entrada5"), "METVAL", 61, QStringLiteral("Método de valoración"), y + 182);
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  // The line number is hidden: after a read the tax id is typed.
  Completar(NIF, [this] { PeriodoSalidaconCambio(); });
}

// LeerPeriodo goes first because the year is taken from PeriodoActual; in the other order the
// options would follow the period read before. Just the list of choices is replaced here: the
// handler neither checks nor clears the operation type already in the field.
void TF247::PeriodoSalidaconCambio() {
  LeerPeriodo(Periodo->Valor().toString().trimmed());
  TipoOperacion->setTabladeOpciones(TablaTiposOperacion247(PeriodoActual().AnoInicial));
}
