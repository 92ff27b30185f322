#include "ledger/chart/PantallaNivel1990.h"

#include "controls/Entrada.h"
#include "ledger/BotonesLedger.h"
#include "ledger/chart/CamposNiveles1990.h"
#include "recordbar/Barra.h"

namespace {

// A level's screen: its window (object name, caption, height), the
// listing button's hint, the grid's code column and top, the listing's
// title and design, and its code field (digits, width, zeros shown).
struct TNivel1990 {
  const char *Nombre, *Titulo, *Listado, *Columna, *TituloListado;
  int Alto, TopGrid;
  QStringList Diseno;
  int Digitos, AnchoCodigo;
  bool Ceros;
};

const TNivel1990& Nivel1990(int Nivel) {
  static const TNivel1990 kNiveles[] = {
      {"F01", "Grupos", "Listado de grupos", "Grupo", "Grupos", 420, 110,
       {QStringLiteral("{1}1{4}COD{5}Grupo{7}1{8}1{9}2"), QStringLiteral("{1}1{4}NOM{5}Descripción{7}100{9}1")},
       1, 30, true},
      {"F03", "Subgrupos", "Listado de subgrupos", "Subgrupo", "Subgrupos", 440, 138,
       {QStringLiteral("{1}1{4}GRU{3}1{5}Grupo{7}1{9}2{8}1{13}001{14}NOM"),
        QStringLiteral("{1}1{4}COD{5}Subgrupo{7}25{9}2{8}2"), QStringLiteral("{1}1{4}NOM{5}Descripción{7}125{9}1")},
       2, 30, false},
      {"F02", "Cuentas contables", "Listado de cuentas", "Cuenta", "Cuentas", 470, 166,
       {QStringLiteral("{1}1{3}1{4}GRU{5}Grupo{7}1{9}2{13}1{14}NOM"),
        QStringLiteral("{1}1{4}SUB{5}Subgrupo{7}25{9}2{13}2{14}NOM{21}1"),
        QStringLiteral("{1}1{4}COD{5}Cuenta{7}50{8}3{9}2"), QStringLiteral("{1}1{4}NOM{5}Descripción{7}150{9}1")},
       3, 40, false},
  };
  return kNiveles[Nivel - 1];
}

TDescripcionPantallaTabla Descripcion(int Nivel) {
  const TNivel1990& n = Nivel1990(Nivel);
  return {.Nombre = QString::fromLatin1(n.Nombre),
          .Titulo = QString::fromUtf8(n.Titulo),
          .Alto = n.Alto,
          .Fichero = Nivel,
          .Botones = BotonesMaestroLedger(QString::fromUtf8(n.Listado), 6,
                                          QStringLiteral("Insertar descripción por defecto")),
          .TopGrid = n.TopGrid,
          .Columnas = {{QStringLiteral("COD"), QString::fromUtf8(n.Columna), 60, Qt::AlignRight},
                       {QStringLiteral("NOM"), QStringLiteral("Descripción"), 440, Qt::AlignLeft}},
          .TituloListado = QString::fromUtf8(n.TituloListado),
          .Diseno = n.Diseno};
}

}  // namespace

TPantallaNivel1990::TPantallaNivel1990(QWidget* Propietario, int Nivel)
    : TPantallaTabla(Propietario, Descripcion(Nivel)), FNivel(Nivel) {
  const TNivel1990& n = Nivel1990(Nivel);
  Codigo = new TEntrada(this, this,
                        {.Name = QStringLiteral("Codigo"), .Left = 10, .Top = 50, .Barra = 1, .Ceros = n.Ceros,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = n.Digitos,
                         .Titulo = QStringLiteral("Código"), .TituloEsp = 80, .EdicionWidth = n.AnchoCodigo});
  if (Nivel == 1) Codigo->setToolTip(QStringLiteral("Código del Grupo (1 dígito)"));
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Left = 10, .Top = 78, .Barra = 1,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 50, .Titulo = QStringLiteral("Descripción"),
                         .TituloEsp = 80, .EdicionWidth = 400});
}

TEntrada* TPantallaNivel1990::NombreNivelSuperior(const char* Nombre, const QString& Titulo, int Top) {
  return new TEntrada(this, this,
                      {.Name = QString::fromLatin1(Nombre), .Left = 10, .Top = Top, .LongitudEdit = 50,
                       .Titulo = Titulo, .TituloEsp = 80, .EdicionWidth = 400, .Enabled = false});
}

void TPantallaNivel1990::CompletarNivel() {
  Completar(Codigo, Nombre);
  Barra1->OnFuncion = [this](QObject*, int Funcion) {
    if (Funcion == 6) InsertarDescripcionDefecto(FNivel, Codigo, Nombre, Barra1);
  };
}
