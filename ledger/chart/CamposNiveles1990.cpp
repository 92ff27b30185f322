#include "ledger/chart/CamposNiveles1990.h"

#include "accounting/NivelesPlan1990.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"

void InsertarDescripcionDefecto(int Nivel, TEntrada* Codigo, TEntrada* Nombre, TBarra* Barra) {
  const int codigo = Codigo->Ve();
  if (codigo == 0) return;
  QString nombre;
  if (!NombreOficial1990(Nivel, codigo, nombre)) return;
  Nombre->setText(nombre);
  Barra->setHayModificacion(true);
}

bool ComprobarNivel1990(int Nivel, int Codigo, TEntrada* Display, TBarra* Barra) {
  QString nombre;
  if (NombreNivel1990(Nivel, Codigo, nombre)) {
    Display->setText(nombre);
    return true;
  }
  MensajeAviso(MensajeNivelNoCreado(Nivel));
  Barra->Inicializar(false, false);
  return false;
}
