/*
 * Sets up a line annex of companies: the constructor hands the base class the title, the file
 * number and the grid's columns, then places three entries tied to the fields NOM, NIF and IMP of
 * bar 1. The class adds no behaviour of its own, just this layout. A new field therefore needs
 * both a column in the grid and an entry below it.
 */
#include "corptax/AnexoSociedades.h"

#include "controls/Entrada.h"

// COD, the line column, gets a 1 where the other columns have 110, 400 and 140, so it takes almost
// no room in the grid.
TFAnexoSociedades::TFAnexoSociedades(QWidget* Propietario, const QString& Nombre, const QString& Titulo, int Fichero)
    : TFAnexoLineas(Propietario,
                    {.Nombre = Nombre,
                     .Titulo = Titulo,
                     .Fichero = Fichero,
                     .ColumnaLinea = QStringLiteral("COD"),
                     .TipoAltura = 7,
                     .Ancho = 720,
                     .Columnas = {{QStringLiteral("COD"), QStringLiteral("Entidad participada"), 1, Qt::AlignRight},
                                  {QStringLiteral("NIF"), QStringLiteral("N.I.F."), 110, Qt::AlignLeft},
                                  {QStringLiteral("NOM"), QStringLiteral("Nombre de la Sociedad"), 400, Qt::AlignLeft},
                                  {QStringLiteral("IMP"), QStringLiteral("Importe"), 140, Qt::AlignRight}}}) {
  // The entries stand in rows 26 pixels apart counted from here; a fourth would go at y + 78.
  const int y = kArribaCampos;
  Entidad = new TEntrada(this, this,
                         {.Name = QStringLiteral("Entidad"), .Left = 8, .Top = y, .Barra = 1,
                          .Field = QStringLiteral("NOM"), .LongitudEdit = 40, .Mayusculas = true,
                          .Titulo = QStringLiteral("Nombre de la Sociedad"), .TituloEsp = 170, .EdicionWidth = 300});
  Entrada1 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada1"), .Left = 8, .Top = y + 26, .Barra = 1,
                           .Field = QStringLiteral("NIF"), .Tipo = NIF, .LongitudEdit = 10, .Mayusculas = true,
                           .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 170, .EdicionWidth = 110});
  Entrada3 = new TEntrada(this, this,
                          {.Name = QStringLiteral("Entrada3"), .Left = 8, .Top = y + 52, .Barra = 1,
                           .Field = QStringLiteral("IMP"), .Tipo = Importe, .LongitudEdit = 15, .Obligatorio = true,
                           .Titulo = QStringLiteral("Importe"), .TituloEsp = 170, .EdicionWidth = 130});
  Completar(Entrada1);
}
