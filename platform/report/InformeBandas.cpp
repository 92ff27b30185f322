#include "platform/report/InformeBandas.h"

TCeldaReport NuevaCelda(TClaseCelda Clase, const QString& Nombre, int Tag, double Izquierda, double Arriba) {
  TCeldaReport c;
  c.Clase = Clase;
  c.Nombre = Nombre;
  c.Tag = Tag;
  c.Izquierda = Izquierda;
  c.Arriba = Arriba;
  c.ConManejador = Clase != TClaseCelda::Etiqueta || Tag > 200;
  return c;
}

QColor ColorDeEntero(quint32 Color) { return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF); }

TCeldaReport* TBandaReport::Celda(const QString& n) {
  for (TCeldaReport& c : Celdas)
    if (c.Nombre.compare(n, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

const TCeldaReport* TBandaReport::Celda(const QString& n) const { return const_cast<TBandaReport*>(this)->Celda(n); }

QList<TBandaReport*> TInformeBandas::Bandas() {
  QList<TBandaReport*> r{&BandadeTitulo, &BandadePagina, &BandadeCabecera};
  for (TBandaReport& g : Grupo) r << &g;
  r << &BandadeDetalle;
  for (TBandaReport& p : PiedeGrupo) r << &p;
  r << &BandaResumen << &QRBand1;
  return r;
}

TCeldaReport* TInformeBandas::Control(const QString& Nombre) {
  for (TBandaReport* b : Bandas())
    if (TCeldaReport* c = b->Celda(Nombre)) return c;
  return nullptr;
}

double TInformeBandas::AnchoPagina() const { return (Horizontal ? 297 : 210) * kUnidadesMilimetro; }
double TInformeBandas::AltoPagina() const { return (Horizontal ? 210 : 297) * kUnidadesMilimetro; }
double TInformeBandas::AnchoUtil() const {
  return AnchoPagina() - (MargenIzquierdo + MargenDerecho) * kUnidadesMilimetro;
}
