// A folder without a row.
#pragma once
