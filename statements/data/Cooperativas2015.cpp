#include "statements/data/Cooperativas2015.h"

#include <QSet>

#include "statements/data/AjustesMiembro.h"

TTotalMiembro TotalCooperativa(const char* Nombre, std::initializer_list<const char*> Componentes) {
  return TTotalMiembro{QString::fromLatin1(Nombre), NombresLineas(Componentes)};
}

TMiembroEstado MiembroCooperativa2015(const QList<TFila2014>& Filas, const TCooperativa2015& Cooperativa) {
  const bool balance = Cooperativa.Familia == TFamiliaCasillas::Balance;
  TMiembroEstado base;
  base.Pantalla = Cooperativa.Datos.Pantalla;
  base.Documento = Cooperativa.Documento;
  base.Tipo = Cooperativa.Tipo;
  SumasEstado(base, balance);
  base.Familia = Cooperativa.Familia;
  base.Totales = Cooperativa.Totales;
  base.TotalActivo = Cooperativa.TotalActivo;
  base.TotalPasivo = Cooperativa.TotalPasivo;
  QSet<QString> totales;
  for (const TTotalMiembro& t : Cooperativa.Totales) totales.insert(t.Nombre);
  for (const TFila2014& f : Filas) {
    TLineaMiembro l;
    l.Nombre = QString::fromLatin1(f.Linea);
    l.Total = totales.contains(l.Nombre);
    base.Lineas << l;
  }
  TMiembroEstado m = MiembroEstado2014(base, Filas, Cooperativa.Datos);
  // Opened from the menu, a save or a delete says nothing of the return.
  m.AvisoImpuestoGrabado = false;
  return m;
}

TDisposicionPaginas DisposicionCooperativa2015(const QList<TFila2014>& Filas, const TPaginas2014& Paginas,
                                               const QList<int>& Altos) {
  TDisposicionPaginas d = DisposicionEstado2014(Filas, Paginas);
  for (int p = 0; p < d.Paginas.size() && p < Altos.size(); ++p) d.Paginas[p].Alto = Altos.at(p);
  return d;
}
