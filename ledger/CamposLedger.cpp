#include "ledger/CamposLedger.h"

#include "controls/Entrada.h"
#include "recordbar/EntradaConsulta.h"

TEntrada* CampoTextoLedger(TFormulario* Pantalla, const QString& Nombre, const QString& Campo, int Longitud,
                           const QString& Titulo, int Top, bool Mayusculas, bool Obligatorio) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = Nombre, .Left = 10, .Top = Top, .Barra = 1, .Field = Campo, .LongitudEdit = Longitud,
                       .Mayusculas = Mayusculas, .Obligatorio = Obligatorio, .Titulo = Titulo, .TituloEsp = 80,
                       .EdicionWidth = Longitud <= 5 ? 60 : 300});
}

TTabla* GridLedger(TFormulario* Pantalla, int Top, int Ancho, const QList<TColumna>& Columnas) {
  auto* t = new TTabla(Pantalla, Pantalla,
                       {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = Top, .Width = Ancho, .Lineas = 12});
  t->setColumns(Columnas);
  return t;
}

TListadoPantalla* InformeLedger(TFormulario* Pantalla, int Fichero, const QString& Titulo,
                                const QStringList& Cabecera) {
  auto* i = new TListadoPantalla(Pantalla);
  i->Fichero = Fichero;
  i->Titulo = Titulo;
  i->Cabecera = Cabecera;
  return i;
}

TEntradaConsulta* CampoGrupoAnalitica(TFormulario* Pantalla, int Barra, int Top) {
  return new TEntradaConsulta(Pantalla, Pantalla,
                              {.Name = QStringLiteral("Grupo"),
                               .Left = 10,
                               .Top = Top,
                               .Barra = Barra,
                               .Field = QStringLiteral("GRU"),
                               .TipodeBarra = Barra == 1 ? Maestro : Detalle,
                               .Obligatorio = true,
                               .FicheroSalida = 443,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(50/Código),NOM(300/Descripción)"),
                               .Mayusculas = true,
                               .LongitudEdit = 3,
                               .Titulo = QStringLiteral("Grupo Explotación"),
                               .TituloEsp = 110});
}
