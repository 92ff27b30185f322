#include "tax/data/DisenosAgencia.h"

#include "common/DisenoRegistro.h"
#include "tax/data/Modelo303.h"
#include "tax/data/Modelo180.h"
#include "tax/data/Modelo190.h"
#include "tax/data/Modelo193.h"
#include "tax/data/Modelo347.h"
#include "tax/data/ModeloNRC.h"
#include "tax/data/SolicitudesNRC.h"

std::vector<const TDiseno*> DisenosRegistrados() {
  std::vector<const TDiseno*> disenos{&Diseno303_2013(),         &Diseno303Cabecera2014(),  &Diseno303Cabecera2015(),
          &Diseno303Pagina01_2014(), &Diseno303Pagina01_2015(), &Diseno303Pagina02_2014(),
          &Diseno303Pagina02_2015(), &Diseno303Pagina03_2014(), &Diseno303Pagina03_2015(),
          &Diseno303Cierre(),        &DisenoNRC()};
  for (const TDiseno* d : Disenos347()) disenos.push_back(d);
  for (const TDiseno* d : Disenos190()) disenos.push_back(d);
  for (const TDiseno* d : Disenos180()) disenos.push_back(d);
  for (const TDiseno* d : Disenos193()) disenos.push_back(d);
  for (const TDiseno* d : {&DisenoCabeceraNRC(), &DisenoSolicitudNRC(), &DisenoTotalesNRC()}) disenos.push_back(d);
  return disenos;
}
